// The app plug-in ("app"): the application's name, version and identifier.
#pragma once

#include "shell/plugin.h"

namespace korvane::shell {

class AppPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "app"; }
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;
};

}  // namespace korvane::shell
