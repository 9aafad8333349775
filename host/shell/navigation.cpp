/*
 * Connects to the view's decide-policy and create signals. judge_navigation decides each
 * navigation and new-window request: allow it, hand it to the desktop's default opener, or drop
 * it. A main-frame response whose address is outside the application origin is ignored whatever
 * led to it. No request ever gets a second web view.
 */
#include "shell/navigation.h"

#include <webkit2/webkit2.h>

#include "shell/policy.h"

namespace korvane::shell {
namespace {

// The desktop's default handler for the address (browser, mail or phone program); no shell
// is involved, so the address cannot become a command.
void open_with_system(const char* uri) {
  GError* error = nullptr;
  // A launch failure is freed and otherwise ignored; the navigation is ignored in the view either
  // way.
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) g_error_free(error);
}

void decide_navigation(WebKitPolicyDecision* decision, bool new_window) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const guint modifiers = webkit_navigation_action_get_modifiers(action);
  const NavigationRequest request{
      .uri = uri ? uri : "",
      .new_window = new_window,
      .user_gesture = webkit_navigation_action_is_user_gesture(action) != FALSE,
      .modified_click = webkit_navigation_action_get_mouse_button(action) > 1 ||
                        (modifiers & (GDK_MOD1_MASK | GDK_META_MASK | GDK_SUPER_MASK)) != 0,
  };
  switch (judge_navigation(request)) {
    case Navigation::allow:
      webkit_policy_decision_use(decision);
      return;
    case Navigation::open_externally:
      open_with_system(uri);
      // After handing the address to the system, falls through to ignoring it, so the view stays
      // where it is.
      break;
    case Navigation::drop:
      break;
  }
  webkit_policy_decision_ignore(decision);
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      decide_navigation(decision, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      // The main frame's document must come from the application origin, whatever led there.
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
      if (webkit_response_policy_decision_is_main_frame_main_resource(response) && !(uri && is_app_origin(uri))) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
      // Sub-resources and application-origin documents are left to WebKit's default handling.
      return FALSE;
    }
  }
  return FALSE;
}

// Returning null refuses every new web view; where a new-window request's address goes was already
// judged in decide-policy.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

void guard_navigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
}

}  // namespace korvane::shell
