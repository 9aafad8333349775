// The workspace data key in the credential store, under the account "data-key".
#pragma once

#include <optional>

#include "app/expected.h"
#include "protect/bytes.h"
#include "protect/credential_store.h"

namespace korvane::protect {

inline constexpr const char* kDataKeyAccount = "data-key";

// Stores the key as padded Base64 (44 characters), replacing any earlier value.
Status store_data_key(const CredentialStore& store, const Key& key);

// The stored key; nullopt when there is none. A stored text that is not 32 bytes of canonical
// Base64 (white space at the ends aside) is an error, never "no key".
Expected<std::optional<Key>> load_data_key(const CredentialStore& store);

// Removes the stored key; used only to undo a failed enable.
Status erase_data_key(const CredentialStore& store);

}  // namespace korvane::protect
