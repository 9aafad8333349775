// The data-protection command bodies: credential store, encrypted workspace, password backups.
#pragma once

#include <optional>
#include <string>

#include "app/app_handle.h"
#include "app/expected.h"
#include "protect/enc_status.h"

namespace korvane::protect {

// Reports only success or an error; no value comes back.
Status keychain_set(const std::string& key, const std::string& value);
// A missing key is an empty optional, kept apart from a failed lookup.
Expected<std::optional<std::string>> keychain_get(const std::string& key);
Status keychain_delete(const std::string& key);

// Takes Base64 text and a password and returns the plaintext, or an error when it cannot be
// recovered.
Expected<std::string> backup_decrypt(const std::string& blob_b64, const std::string& password);
Expected<std::string> backup_encrypt(const std::string& plaintext_json, const std::string& password);

// Each enc_ command reads its state through the application handle.
Expected<std::string> enc_unlock_recovery(const AppHandle& app, const std::string& recovery_code);
Status enc_save(const AppHandle& app, const std::string& plaintext_json);
Expected<std::string> enc_load(const AppHandle& app);
Expected<std::string> enc_enable(const AppHandle& app, const std::string& plaintext_json);
Expected<EncStatus> enc_status(const AppHandle& app);

}  // namespace korvane::protect
