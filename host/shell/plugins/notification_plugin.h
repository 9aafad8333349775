// The notification plug-in ("notification"): system notifications through the desktop's
// notification service (org.freedesktop.Notifications on the session bus). The desktop asks no
// permission of its own, so every permission query answers granted.
#pragma once

#include "shell/plugin.h"

namespace korvane::shell {

class NotificationPlugin final : public Plugin {
 public:
  std::string_view name() const override { return "notification"; }
  bool call(std::string_view command, const nlohmann::json& args, Respond respond) override;
};

}  // namespace korvane::shell
