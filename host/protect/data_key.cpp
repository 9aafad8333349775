/*
 * Keeps the workspace data key in the credential store as Base64 text and reads it back into a
 * Key, wiping each intermediate copy of the key.
 */
#include "protect/data_key.h"

#include "protect/base64.h"
#include "protect/text.h"

namespace korvane::protect {

Status store_data_key(const CredentialStore& store, const Key& key) {
  std::string text = base64_encode(key.view());
  auto stored = store.write(kDataKeyAccount, text);
  wipe(text);
  return stored;
}

Expected<std::optional<Key>> load_data_key(const CredentialStore& store) {
  auto entry = store.read(kDataKeyAccount);
  if (!entry) return fail(entry.error());
  if (!entry.value()) return std::optional<Key>();
  std::string& text = *entry.value();
  auto decoded = base64_decode(trim_unicode_space(text));
  // The stored text is wiped before any error check, so no path leaves it behind; take_key then
  // wipes the decoded bytes.
  wipe(text);
  if (!decoded) return fail("stored key is corrupt: " + decoded.error());
  auto key = take_key(*decoded);
  if (!key) return fail("stored key has the wrong length");
  return key;
}

Status erase_data_key(const CredentialStore& store) { return store.erase(kDataKeyAccount); }

}  // namespace korvane::protect
