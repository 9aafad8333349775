/*
 * Turns on WebDriver automation for the web context. When a session starts, it gives the session
 * the application's name and version and hands it the app's existing view instead of a new one.
 * One state object carries all three values and lives as long as the signal connection.
 */
#include "shell/automation.h"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

namespace korvane::shell {
namespace {

struct AutomationState {
  WebKitWebView* view;
  std::string name;
  std::string version;
};

// A session's browsing context is the app's own view: the app has exactly one.
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<AutomationState*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto* state = static_cast<AutomationState*>(data);
  unsigned major = 0, minor = 0, micro = 0;
  // Parsing stops at the first field that fails to match, so "2.1" gives 2.1.0 and a non-numeric
  // version leaves 0.0.0.
  std::sscanf(state->version.c_str(), "%u.%u.%u", &major, &minor, &micro);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, state->name.c_str());
  webkit_application_info_set_version(info, major, minor, micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // Every session shares the same state, so each one is given the same view.
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

void allow_automation(WebKitWebContext* context, WebKitWebView* view, const package::Package& package) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  // The state is deleted by the closure's destroy notify, once the handler is disconnected or the
  // context is finalized.
  g_signal_connect_data(
      context, "automation-started", G_CALLBACK(on_automation_started),
      new AutomationState{view, package.product_name, package.version},
      [](gpointer data, GClosure*) { delete static_cast<AutomationState*>(data); }, GConnectFlags(0));
}

}  // namespace korvane::shell
