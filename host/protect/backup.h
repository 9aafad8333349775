// Password backups "KVNBAK1": the workspace map sealed under a key derived from a password.
//
//   offset  size  field
//   0       7     magic "KVNBAK1"
//   7       1     version 1
//   8       16    salt of the password derivation
//   24      12    nonce
//   36      n+16  sealed data (ciphertext and tag)
//
// The commands exchange the bytes as one line of padded Base64.
#pragma once

#include <string>
#include <string_view>

#include "app/expected.h"
#include "protect/bytes.h"

namespace korvane::protect {

Expected<Bytes> encrypt_backup(ByteView plaintext, std::string_view password);
Expected<Bytes> decrypt_backup(ByteView backup, std::string_view password);

Expected<std::string> encrypt_backup_text(std::string_view plaintext_json, std::string_view password);
Expected<std::string> decrypt_backup_text(std::string_view blob_b64, std::string_view password);

}  // namespace korvane::protect
