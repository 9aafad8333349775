// files_bench: host-side time of the folder listing and the text read, through the dispatcher
// as the window calls them. Prints figures; not part of the test run.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/command_table.h"
#include "bench/timing.h"
#include "files/file_commands.h"
#include "file_bytes.h"
#include "support/temporary_folder.h"

namespace {

using korvane::bench::median_ms;
using korvane::testing_support::TemporaryFolder;

korvane::Reply call(const char* name, const nlohmann::json& args) {
  // Static, so the environment is read once for all timed calls.
  static const auto app = korvane::AppHandle::from_environment();
  // Dereferencing assumes every benchmarked name is in the command table.
  return *korvane::dispatch(app, name, korvane::Payload(args));
}

void bench_listing(int count) {
  TemporaryFolder folder;
  for (int i = 0; i < count; ++i) {
    // Every third file (i % 3 == 0) gets ".PDF" and the others ".txt": i = 0 gives document-0.PDF,
    // i = 1 and 2 give .txt.
    const std::string name = folder / ("document-" + std::to_string(i) + (i % 3 ? ".txt" : ".PDF"));
    // Creates an empty file and closes it straight away.
    close(open(name.c_str(), O_WRONLY | O_CREAT, 0644));
  }
  std::size_t entries = 0, json_bytes = 0;
  // "body" times list_dir alone. "total" times the same listing through dispatch, JSON encoding
  // included. Each is the median of 7 runs.
  const double body = median_ms(7, [&] { entries = korvane::files::list_dir(folder.path(), false)->size(); });
  const double total = median_ms(7, [&] { json_bytes = call("list_dir", {{"path", folder.path()}}).json.size(); });
  std::printf("list_dir %7zu entries: body %7.2f ms, with JSON encoding %7.2f ms, JSON %8.2f MB\n", entries, body,
              total, static_cast<double>(json_bytes) / 1e6);
}

void bench_read() {
  TemporaryFolder folder;
  std::string text;
  while (text.size() < 200000) text += "Lorem ipsum dolor sit amet, đồng € 😀 ";
  text.resize(200000);
  korvane::files::testing::write_bytes(folder / "text.txt", text);
  std::size_t json_bytes = 0;
  // 51 runs, since a single read is short.
  const double total = median_ms(51, [&] { json_bytes = call("read_text_file", {{"path", folder / "text.txt"}}).json.size(); });
  std::printf("read_text_file 200000 bytes: with JSON encoding %.3f ms, JSON %zu bytes\n", total, json_bytes);
}

}  // namespace

int main() {
  // Two folder sizes show how the listing time grows with the number of entries.
  bench_listing(10000);
  bench_listing(100000);
  bench_read();
}
