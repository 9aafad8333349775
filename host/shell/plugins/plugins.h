// The shell's plug-ins, in the order the host registers them.
#pragma once

#include <memory>
#include <vector>

#include "shell/plugin.h"

namespace korvane::shell {

std::vector<std::unique_ptr<Plugin>> make_plugins();

}  // namespace korvane::shell
