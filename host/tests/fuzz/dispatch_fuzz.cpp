// The command table on any name with any arguments. The input is the name, a line break, then
// the arguments: JSON when it parses, otherwise the raw bytes of a bytes payload.
//
// Every command runs through the real dispatcher and bodies, inside a throwaway folder that is
// emptied before each input: home and data folders live there, and paths in the arguments must
// stay in it (relative, no ".."), else the input is skipped. Skipped too are the commands that
// would write to the session's credential store or derive a key on every call.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/command_table.h"
#include "fuzz_check.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::set<std::string_view> kNotRun = {"keychain_set", "keychain_get", "keychain_delete", "enc_status",
                                            "enc_save",     "enc_enable",   "backup_encrypt"};

struct Sandbox {
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "korvane-dispatch-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()));
    root = fs::canonical(pattern);
    // The trash and GIO's folders follow these; GIO must not look for a desktop session's services.
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("GIO_USE_VFS", "local", 1);
    ::setenv("GIO_USE_VOLUME_MONITOR", "unix", 1);
  }
  ~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  // An empty working folder with one file and one folder in it.
  void reset() const {
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
    fs::create_directories(root / "work" / "folder");
    FILE* file = std::fopen((root / "work" / "notes.txt").c_str(), "w");
    std::fputs("notes", file);
    std::fclose(file);
    FUZZ_CHECK(::chdir((root / "work").c_str()) == 0);
  }
  fs::path root;
};

// Whether every text in the arguments is a path that stays inside the working folder.
bool stays_inside(const json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return !text.starts_with('/') && !text.starts_with('~') && text.find("..") == std::string::npos;
  }
  if (value.is_structured()) {
    for (const auto& item : value) {
      if (!stays_inside(item)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Sandbox sandbox;
  const std::string_view input = {reinterpret_cast<const char*>(data), size};
  const auto line_end = input.find('\n');
  const std::string_view name = input.substr(0, line_end);
  const std::string_view rest = line_end == std::string_view::npos ? "" : input.substr(line_end + 1);
  if (kNotRun.contains(name)) return 0;

  json parsed = json::parse(rest, nullptr, false);
  korvane::Payload payload = std::vector<std::uint8_t>(rest.begin(), rest.end());
  if (!parsed.is_discarded()) {
    if (!stays_inside(parsed)) return 0;
    payload = std::move(parsed);
  }

  sandbox.reset();
  const korvane::AppHandle app(sandbox.root, sandbox.root / "config" / "app", sandbox.root / "data" / "app");
  const auto reply = korvane::dispatch(app, name, payload);
  const auto& names = korvane::command_names();
  FUZZ_CHECK(reply.has_value() == (std::find(names.begin(), names.end(), name) != names.end()));
  if (!reply) return 0;
  // Every answer is one compact JSON value; a rejection is one string.
  const json answer = json::parse(reply->json, nullptr, false);
  FUZZ_CHECK(!answer.is_discarded());
  FUZZ_CHECK(reply->ok || answer.is_string());
  return 0;
}
