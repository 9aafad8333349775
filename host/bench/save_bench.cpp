// save_bench MAP.json: enc_save and enc_load of a workspace map through the command table,
// against a plain write, flush and rename (and a plain read) of the same bytes. Run it inside a
// session with a throwaway Secret Service (tools/test-session.sh): enc_enable stores a data key.
// It uses a private configuration folder. Prints one JSON line.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/command_table.h"
#include "timing.h"

namespace {

bool call(const korvane::AppHandle& app, const char* name, const nlohmann::json& args) {
  const auto reply = korvane::dispatch(app, name, korvane::Payload(args));
  if (reply && !reply->ok) std::fprintf(stderr, "%s: %s\n", name, reply->json.c_str());
  return reply && reply->ok;
}

// What enc_save does minus the encryption: temporary file, flush to disk, rename.
bool plain_replace(const std::filesystem::path& target, const std::string& bytes) {
  const auto temporary = target.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && written && flushed && std::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_bench MAP.json\n");
    return 64;
  }
  std::ifstream source(argv[1], std::ios::binary);
  const std::string map{std::istreambuf_iterator<char>(source), {}};
  std::string pattern = (std::filesystem::temp_directory_path() / "korvane-save-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const std::filesystem::path folder = pattern;
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const auto app = korvane::AppHandle::from_environment();
  const nlohmann::json args = {{"plaintextJson", map}};

  constexpr int kRuns = 7;
  const bool enabled = call(app, "enc_enable", args);
  const double save = enabled ? korvane::bench::median_ms("enc_save", kRuns, [&] { return call(app, "enc_save", args); }) : -1;
  const double load = enabled ? korvane::bench::median_ms("enc_load", kRuns, [&] { return call(app, "enc_load", {}); }) : -1;
  const auto plain_file = folder / "plain.json";
  const double plain = korvane::bench::median_ms("plain write", kRuns, [&] { return plain_replace(plain_file, map); });
  const double plain_read = korvane::bench::median_ms("plain read", kRuns, [&] {
    std::ifstream in(plain_file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}}.size() == map.size();
  });
  std::filesystem::remove_all(folder);
  if (!enabled) return 1;
  std::printf("{\"bytes\": %zu, \"save_ms\": %.2f, \"load_ms\": %.2f, \"plain_write_ms\": %.2f, \"plain_read_ms\": %.2f}\n",
              map.size(), save, load, plain, plain_read);
  return 0;
}
