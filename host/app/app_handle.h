// What a command may learn from the application: the user's folders.
// Never read from the page's arguments.
#pragma once

#include <filesystem>

namespace korvane {

class AppHandle {
 public:
  // Folders resolved once from the environment (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME).
  static AppHandle from_environment();
  AppHandle(std::filesystem::path home, std::filesystem::path roaming_data, std::filesystem::path local_data);

  // The user's home folder (the profile folder of the path scopes).
  const std::filesystem::path& home_dir() const { return home_; }
  // XDG config home plus the identifier: the encrypted data file and the store files live here.
  const std::filesystem::path& roaming_data_dir() const { return roaming_data_; }
  // XDG data home plus the identifier: the web view's own data and the cookie jar.
  const std::filesystem::path& local_data_dir() const { return local_data_; }

 private:
  std::filesystem::path home_;
  std::filesystem::path roaming_data_;
  std::filesystem::path local_data_;
};

}  // namespace korvane
