#include "shell/plugins/plugins.h"

namespace korvane::shell {

std::vector<std::unique_ptr<Plugin>> make_plugins() { return {}; }

}  // namespace korvane::shell
