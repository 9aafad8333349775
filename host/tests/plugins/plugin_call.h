// Calls a plug-in command from a test and waits for its answer on the default main context.
#pragma once

#include <glib.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/plugin.h"

namespace korvane::testing_support {

using shell::Plugin;

// Runs the default main context until `done` holds or `timeout_ms` passes.
template <class Done>
bool spin_until(Done done, int timeout_ms = 20000) {
  const gint64 deadline = g_get_monotonic_time() + gint64(timeout_ms) * 1000;
  while (!done()) {
    if (g_get_monotonic_time() > deadline) return false;
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(1000);
  }
  return true;
}

inline void spin_for(int ms) {
  spin_until([] { return false; }, ms);
}

// The settled answer: {ok, value}; a rejection's value is its text.
struct Answer {
  bool ok = false;
  nlohmann::json value;
};

inline Answer call(Plugin& plugin, std::string_view command, const nlohmann::json& args = nlohmann::json::object()) {
  std::optional<Reply> reply;
  EXPECT_TRUE(plugin.call(command, args, [&](Reply r) { reply = std::move(r); })) << command;
  EXPECT_TRUE(spin_until([&] { return reply.has_value(); })) << command << " never answered";
  if (!reply) return {};
  return {reply->ok, nlohmann::json::parse(reply->json)};
}

inline nlohmann::json ok(Plugin& plugin, std::string_view command, const nlohmann::json& args = nlohmann::json::object()) {
  auto answer = call(plugin, command, args);
  EXPECT_TRUE(answer.ok) << command << " " << args.dump() << " rejected: " << answer.value.dump();
  return answer.value;
}

inline std::string refusal(Plugin& plugin, std::string_view command, const nlohmann::json& args = nlohmann::json::object()) {
  auto answer = call(plugin, command, args);
  EXPECT_FALSE(answer.ok) << command << " " << args.dump() << " resolved: " << answer.value.dump();
  return answer.value.is_string() ? answer.value.get<std::string>() : answer.value.dump();
}

}  // namespace korvane::testing_support
