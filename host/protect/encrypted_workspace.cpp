#include "protect/encrypted_workspace.h"

#include <algorithm>

#include "protect/data_folder.h"
#include "protect/data_key.h"
#include "protect/enc_file.h"
#include "protect/random.h"
#include "protect/recovery_code.h"
#include "protect/text.h"

namespace korvane::protect {
namespace {

constexpr const char* kKeyMissing = "this machine's key is missing — unlock with your recovery code";

Expected<std::string> utf8_text(Bytes bytes) {
  if (auto fault = utf8_fault(bytes)) return fail("decrypted data is not valid UTF-8: " + *fault);
  return as_text(bytes);
}

// The stored data key, where the commands need one.
Expected<Key> required_data_key(const CredentialStore& store) {
  auto key = load_data_key(store);
  if (!key) return fail(key.error());
  if (!key.value()) return fail(kKeyMissing);
  return std::move(*key.value());
}

// The encrypted file's bytes opened with `key`.
Expected<Bytes> open_with_key(ByteView file_bytes, const Key& key) {
  auto file = parse_enc_file(file_bytes);
  if (!file) return fail(file.error());
  return open_enc_data(*file, key);
}

}  // namespace

Expected<EncStatus> EncryptedWorkspace::status() const {
  if (auto folder = ensure_private_folder(folder_); !folder) return fail(folder.error());
  auto encrypted = file_exists(encrypted_file());
  if (!encrypted) return fail(encrypted.error());
  auto key = load_data_key(store_);
  if (!key) return fail(key.error());
  return EncStatus{*encrypted, key->has_value()};
}

Expected<std::string> EncryptedWorkspace::enable(std::string_view plaintext_json) const {
  if (auto folder = ensure_private_folder(folder_); !folder) return fail(folder.error());
  auto encrypted = file_exists(encrypted_file());
  if (!encrypted) return fail(encrypted.error());
  if (*encrypted) return fail("encryption is already on");
  auto data_key = random_key();
  if (!data_key) return fail(data_key.error());
  auto code = generate_recovery_code();
  if (!code) return fail(code.error());
  const ByteView plaintext = as_bytes(plaintext_json);
  auto file = build_enc_file(*data_key, *code, plaintext);
  if (!file) return fail(file.error());

  // From here on a failure undoes what this call made, so the workspace is never left readable
  // only through a code that was not shown: the new file and the stored key go again, and the
  // plain store file is removed only once the key is safely stored.
  bool key_stored = false;
  const auto undo = [&](std::string text) -> Error {
    (void)remove_file(encrypted_file());
    if (key_stored) (void)erase_data_key(store_);
    return fail(std::move(text));
  };
  if (auto written = write_atomic(encrypted_file(), *file); !written) return undo(written.error());
  auto read_back = read_whole_file(encrypted_file());
  if (!read_back) return undo("cannot read back: " + read_back.error());
  auto opened = open_with_key(*read_back, *data_key);
  if (!opened) return undo("verification failed: " + opened.error());
  if (!std::equal(opened->begin(), opened->end(), plaintext.begin(), plaintext.end())) {
    return undo("verification failed: decrypted data did not match — nothing was changed");
  }
  if (auto stored = store_data_key(store_, *data_key); !stored) return undo(stored.error());
  key_stored = true;
  if (auto removed = remove_file(plain_file()); !removed) {
    return undo("cannot remove the plaintext file: " + removed.error());
  }
  return std::move(*code);
}

Expected<std::string> EncryptedWorkspace::load() const {
  if (auto folder = ensure_private_folder(folder_); !folder) return fail(folder.error());
  auto encrypted = file_exists(encrypted_file());
  if (!encrypted) return fail(encrypted.error());
  if (!*encrypted) return fail("no encrypted data file");
  auto key = required_data_key(store_);
  if (!key) return fail(key.error());
  auto bytes = read_whole_file(encrypted_file());
  if (!bytes) return fail(bytes.error());
  auto plaintext = open_with_key(*bytes, *key);
  if (!plaintext) return fail(plaintext.error());
  return utf8_text(std::move(*plaintext));
}

Status EncryptedWorkspace::save(std::string_view plaintext_json) const {
  if (auto folder = ensure_private_folder(folder_); !folder) return fail(folder.error());
  auto key = required_data_key(store_);
  if (!key) return fail(key.error());
  auto current = read_whole_file(encrypted_file());
  if (!current) return fail(current.error());
  // A stored key that is not this file's own would seal the map where the recovery code can
  // no longer reach it: the current data must open with the key before anything is written.
  if (auto opened = open_with_key(*current, *key); !opened) return fail(opened.error());
  auto file = reencrypt_enc_file(*current, *key, as_bytes(plaintext_json));
  if (!file) return fail(file.error());
  return write_atomic(encrypted_file(), *file);
}

Expected<std::string> EncryptedWorkspace::unlock_with_recovery_code(std::string_view recovery_code) const {
  if (auto folder = ensure_private_folder(folder_); !folder) return fail(folder.error());
  auto bytes = read_whole_file(encrypted_file());
  if (!bytes) return fail(bytes.error());
  auto recovered = open_with_recovery_code(*bytes, trim_unicode_space(recovery_code));
  if (!recovered) return fail(recovered.error());
  if (auto stored = store_data_key(store_, recovered->data_key); !stored) return fail(stored.error());
  return utf8_text(std::move(recovered->plaintext));
}

}  // namespace korvane::protect
