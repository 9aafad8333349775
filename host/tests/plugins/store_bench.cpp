// store_bench: how long the key-value store takes to write and read a workspace file of a few
// sizes (the write is flushed to disk, as every save is). Prints figures; not part of the tests.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/timing.h"
#include "support/temporary_folder.h"
#include "shell/plugins/store_file.h"

namespace {

using namespace korvane;
using bench::median_ms;

// A workspace of `records` records of about 500 bytes each, spread over a few record keys.
shell::store::Map workspace(int records) {
  shell::store::Map map = shell::store::Map::object();
  for (int key = 0; key < 10; ++key) {
    auto list = nlohmann::ordered_json::array();
    for (int i = 0; i < records / 10; ++i) {
      list.push_back({{"id", "c_" + std::to_string(i)}, {"name", "Contact " + std::to_string(i)},
                      {"notes", std::string(420, 'n')}, {"sample", false}});
    }
    map["record." + std::to_string(key)] = list;
  }
  return map;
}

}  // namespace

int main() {
  const testing_support::TemporaryFolder folder;
  const auto file = folder.path() / "korvane-data.json";
  std::printf("%-10s %12s %12s %12s\n", "records", "file bytes", "save ms", "load ms");
  for (int records : {100, 2000, 20000}) {
    const auto map = workspace(records);
    const double save = median_ms(15, [&] { (void)shell::store::write_store_file(file, map); });
    const double load = median_ms(15, [&] { (void)shell::store::read_store_file(file); });
    std::printf("%-10d %12ju %12.2f %12.2f\n", records, static_cast<std::uintmax_t>(std::filesystem::file_size(file)), save, load);
  }
}
