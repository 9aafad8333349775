// The window plug-in ("window"): the commands of the page's own title bar on the window "main",
// and the frame work the frameless window needs (resize borders, moving, closing).
#pragma once

#include <chrono>

#include "shell/plugin.h"
#include "shell/plugins/window_closing.h"
#include "shell/plugins/window_frame.h"

namespace korvane::shell {

class WindowPlugin final : public Plugin {
 public:
  explicit WindowPlugin(std::chrono::milliseconds page_wait = WindowClosing::kPageWait) : closing_(page_wait) {}

  std::string_view name() const override { return "window"; }
  void setup(const ShellContext& context) override;
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;

 private:
  GtkWindow* window_ = nullptr;
  WindowFrame frame_;
  WindowClosing closing_;
};

}  // namespace korvane::shell
