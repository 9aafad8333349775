// protect_bench: prints how long the data-protection work takes. Run it inside a session with
// a Secret Service (tools/test-session.sh), as saving reads the data key from the store.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "protect/backup.h"
#include "protect/data_key.h"
#include "protect/encrypted_workspace.h"
#include "protect/kdf.h"
#include "support/temporary_folder.h"
#include "test_support.h"

namespace {

using namespace korvane::protect;
using Clock = std::chrono::steady_clock;

// Median and fastest of `runs` timed calls, in milliseconds. A failed call ends the program.
void measure(const char* what, int runs, const std::function<bool()>& call) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    if (!call()) {
      std::fprintf(stderr, "%s failed\n", what);
      std::exit(1);
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("%-32s median %8.1f ms   fastest %8.1f ms   (%d runs)\n", what, times[times.size() / 2], times.front(),
              runs);
}

// A JSON text of about `bytes` bytes, shaped like a workspace map.
std::string map_of_size(std::size_t bytes) {
  std::string map = "{\"crm.contacts\":[";
  while (map.size() < bytes) map += "{\"name\":\"Nguyễn Văn Ánh\",\"stage\":\"lead\",\"note\":\"call back\"},";
  map.back() = ']';
  return map + "}";
}

}  // namespace

int main() {
  const Bytes salt(kSaltSize, 7);
  measure("derive_key (Argon2id)", 5, [&] { return bool(derive_key("K9XS-NSGJ-WW9C-WXHX-MX6N-64PT", SaltView(salt))); });

  const korvane::testing_support::TemporaryFolder temp;
  const CredentialStore store(testing::unique_service());
  const EncryptedWorkspace workspace(temp.path(), store);
  if (auto code = workspace.enable("{}"); !code) {
    std::fprintf(stderr, "enable failed: %s\n", code.error().c_str());
    return 1;
  }
  const std::string one_mib = map_of_size(1 << 20), ten_mib = map_of_size(10 << 20);
  measure("enc_save, 1 MiB map", 20, [&] { return bool(workspace.save(one_mib)); });
  measure("enc_save, 10 MiB map", 5, [&] { return bool(workspace.save(ten_mib)); });
  measure("enc_load, 10 MiB map", 5, [&] { return bool(workspace.load()); });
  (void)erase_data_key(store);

  std::string backup;
  measure("backup_encrypt, 1 MiB map", 3, [&] {
    auto text = encrypt_backup_text(one_mib, "pass phrase");
    if (text) backup = *text;
    return bool(text);
  });
  measure("backup_decrypt, 1 MiB map", 3, [&] { return bool(decrypt_backup_text(backup, "pass phrase")); });
  return 0;
}
