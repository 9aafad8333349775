// protect_save_loop FOLDER SERVICE FIRST: saves the numbered maps FIRST, FIRST+1, ... into the
// encrypted workspace in FOLDER until it is killed, writing one byte to standard output after
// each finished save. The crash test's victim.
#include <unistd.h>

#include <iostream>
#include <string>

#include "protect/encrypted_workspace.h"
#include "test_support.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: protect_save_loop FOLDER SERVICE FIRST\n";
    return 64;
  }
  using namespace korvane::protect;
  const EncryptedWorkspace workspace(argv[1], CredentialStore(argv[2]));
  for (long n = std::stol(argv[3]);; ++n) {
    if (auto saved = workspace.save(testing::numbered_map(n)); !saved) {
      std::cerr << "save " << n << " failed: " << saved.error() << '\n';
      return 1;
    }
    if (::write(STDOUT_FILENO, ".", 1) != 1) return 1;
  }
}
