/*
 * Entry points for the page's commands: keychain access to the program's credential entries,
 * backup encryption and the encrypted workspace. Keychain commands check the account name first,
 * and each call builds a fresh CredentialStore or EncryptedWorkspace, so no state is kept between
 * commands.
 */
#include "protect/protect_commands.h"

#include "protect/backup.h"
#include "protect/credential_store.h"
#include "protect/data_key.h"
#include "protect/encrypted_workspace.h"

namespace korvane::protect {
namespace {

// The page reaches every entry of the program's service except the workspace data key, which
// only the encryption commands handle. The store cannot hold a NUL inside a name.
Status check_page_account(const std::string& key) {
  // The match is exact, so only the name "data-key" itself is reserved; "data-key2", for example,
  // passes.
  if (key == kDataKeyAccount) return fail("Attribute account is invalid: reserved for the workspace data key");
  // Names reach the store as C strings, so without this check "a\0b" would be cut short and
  // address the entry "a".
  if (key.find('\0') != std::string::npos) return fail("Attribute account is invalid: contains a NUL character");
  return {};
}

EncryptedWorkspace workspace(const AppHandle& app) {
  // The workspace lives in the roaming data folder and uses the store of the program's own
  // service.
  return EncryptedWorkspace(app.roaming_data_dir(), CredentialStore::for_app());
}

}  // namespace

Status keychain_set(const std::string& key, const std::string& value) {
  if (auto allowed = check_page_account(key); !allowed) return allowed;
  return CredentialStore::for_app().write(key, value);
}

Expected<std::optional<std::string>> keychain_get(const std::string& key) {
  // The check's Status goes through fail() here, while keychain_set and keychain_delete return it
  // as is.
  if (auto allowed = check_page_account(key); !allowed) return fail(allowed.error());
  return CredentialStore::for_app().read(key);
}

Status keychain_delete(const std::string& key) {
  if (auto allowed = check_page_account(key); !allowed) return allowed;
  return CredentialStore::for_app().erase(key);
}

Expected<std::string> backup_decrypt(const std::string& blob_b64, const std::string& password) {
  return decrypt_backup_text(blob_b64, password);
}

Expected<std::string> backup_encrypt(const std::string& plaintext_json, const std::string& password) {
  return encrypt_backup_text(plaintext_json, password);
}

Expected<std::string> enc_unlock_recovery(const AppHandle& app, const std::string& recovery_code) {
  return workspace(app).unlock_with_recovery_code(recovery_code);
}

Status enc_save(const AppHandle& app, const std::string& plaintext_json) { return workspace(app).save(plaintext_json); }

Expected<std::string> enc_load(const AppHandle& app) { return workspace(app).load(); }

Expected<std::string> enc_enable(const AppHandle& app, const std::string& plaintext_json) {
  return workspace(app).enable(plaintext_json);
}

Expected<EncStatus> enc_status(const AppHandle& app) { return workspace(app).status(); }

}  // namespace korvane::protect
