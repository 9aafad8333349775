// The opener plug-in ("opener"): hands addresses and files to the desktop's default programs,
// within the opener's URL scope and the path scope. Its page script sends clicks on external
// links to open_url.
#pragma once

#include <filesystem>

#include "shell/plugin.h"

namespace korvane::shell {

class OpenerPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "opener"; }
  void setup(const ShellContext& context) override;
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;
  std::optional<std::string> page_script() const override;

 private:
  std::filesystem::path home_;
};

}  // namespace korvane::shell
