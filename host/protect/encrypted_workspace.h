// Encryption at rest of the workspace map: "korvane-data.enc" in the data folder, opened daily
// with the data key from the credential store and, on any machine, with the recovery code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/expected.h"
#include "protect/credential_store.h"
#include "protect/enc_status.h"

namespace korvane::protect {

class EncryptedWorkspace {
 public:
  EncryptedWorkspace(std::filesystem::path folder, CredentialStore store)
      : folder_(std::move(folder)), store_(std::move(store)) {}

  Expected<EncStatus> status() const;
  // Encrypts the map under a new data key and answers the recovery code; the plain store file goes.
  Expected<std::string> enable(std::string_view plaintext_json) const;
  Expected<std::string> load() const;
  Status save(std::string_view plaintext_json) const;
  // Opens the file with the recovery code, keeps its data key on this machine, answers the map.
  Expected<std::string> unlock_with_recovery_code(std::string_view recovery_code) const;

 private:
  std::filesystem::path encrypted_file() const { return folder_ / "korvane-data.enc"; }
  // The page's plain store file, which enable removes.
  std::filesystem::path plain_file() const { return folder_ / "korvane-data.json"; }

  std::filesystem::path folder_;
  CredentialStore store_;
};

}  // namespace korvane::protect
