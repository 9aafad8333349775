// The path plug-in ("path"): the application's folders by name.
#pragma once

#include "shell/plugin.h"

namespace korvane::shell {

class PathPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "path"; }
  void setup(const ShellContext& context) override { app_ = context.app; }
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;

 private:
  const AppHandle* app_ = nullptr;
};

}  // namespace korvane::shell
