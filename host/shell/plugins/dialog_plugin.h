// The dialog plug-in ("dialog"): open and save file choosers and message boxes, modal to the
// window. A cancelled chooser answers null.
#pragma once

#include "shell/plugin.h"

namespace korvane::shell {

class DialogPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "dialog"; }
  void setup(const ShellContext& context) override { window_ = context.window; }
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;

 private:
  GtkWindow* window_ = nullptr;
};

}  // namespace korvane::shell
