// The desktop application's entry point.
#include <string_view>

#include "app/run.h"

int main(int argc, char** argv) {
  korvane::RunOptions options;
  // Any argument other than --automation is ignored, and repeating it changes nothing.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--automation") options.automation = true;
  }
  return korvane::run(options);
}
