// The user's credential store: named entries (service, account) holding one secret text each.
// On Linux this is the Secret Service (libsecret); nothing outside credential_store.cpp sees it.
#pragma once

#include <optional>
#include <string>

#include "app/expected.h"

namespace korvane::protect {

class CredentialStore {
 public:
  // The program's own entries: service "com.velmora.korvane".
  static CredentialStore for_app();

  explicit CredentialStore(std::string service) : service_(std::move(service)) {}

  // The stored secret, byte for byte; nullopt when there is no entry.
  Expected<std::optional<std::string>> read(const std::string& account) const;
  // Creates the entry or replaces its secret.
  Status write(const std::string& account, const std::string& secret) const;
  // Removes the entry; a missing entry counts as removed.
  Status erase(const std::string& account) const;

 private:
  std::string service_;
};

}  // namespace korvane::protect
