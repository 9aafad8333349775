/*
 * Decides whether the page may run a plug-in command. The granted keys are a fixed list.
 * granted_plugin_commands copies that list once, on its first call, into a sorted vector held by a
 * function-local static. refuse_plugin_call answers each call with a binary search in that vector,
 * so the list itself needs no order. A call passes only when it comes from the window labelled
 * "main", that window's main frame shows the application's own origin, and the whole
 * "plugin:NAME|COMMAND" key is in the list, with no wildcard or partial matches.
 */
#include "package/permissions.h"

#include <algorithm>

#include "package/app_config.h"

namespace korvane::package {
namespace {

// The resolved capability of the window "main": the core defaults, the title bar's window
// commands, and the defaults of the dialog, HTTP, notification, opener and store plug-ins
// (plus the opener's open_path). There are no deny entries.
constexpr std::string_view kGranted[] = {
    "plugin:app|bundle_type",
    "plugin:app|identifier",
    "plugin:app|name",
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
    "plugin:app|shell_version",
    "plugin:app|supports_multiple_windows",
    "plugin:app|version",
    "plugin:dialog|message",
    "plugin:dialog|open",
    "plugin:dialog|save",
    "plugin:event|emit",
    "plugin:event|emit_to",
    "plugin:event|listen",
    "plugin:event|unlisten",
    "plugin:http|fetch",
    "plugin:http|fetch_cancel",
    "plugin:http|fetch_cancel_body",
    "plugin:http|fetch_read_body",
    "plugin:http|fetch_send",
    "plugin:image|from_bytes",
    "plugin:image|from_path",
    "plugin:image|new",
    "plugin:image|rgba",
    "plugin:image|size",
    "plugin:menu|append",
    "plugin:menu|create_default",
    "plugin:menu|get",
    "plugin:menu|insert",
    "plugin:menu|is_checked",
    "plugin:menu|is_enabled",
    "plugin:menu|items",
    "plugin:menu|new",
    "plugin:menu|popup",
    "plugin:menu|prepend",
    "plugin:menu|remove",
    "plugin:menu|remove_at",
    "plugin:menu|set_accelerator",
    "plugin:menu|set_as_app_menu",
    "plugin:menu|set_as_help_menu_for_nsapp",
    "plugin:menu|set_as_window_menu",
    "plugin:menu|set_as_windows_menu_for_nsapp",
    "plugin:menu|set_checked",
    "plugin:menu|set_enabled",
    "plugin:menu|set_icon",
    "plugin:menu|set_text",
    "plugin:menu|text",
    "plugin:notification|batch",
    "plugin:notification|cancel",
    "plugin:notification|check_permissions",
    "plugin:notification|create_channel",
    "plugin:notification|delete_channel",
    "plugin:notification|get_active",
    "plugin:notification|get_pending",
    "plugin:notification|is_permission_granted",
    "plugin:notification|list_channels",
    "plugin:notification|notify",
    "plugin:notification|permission_state",
    "plugin:notification|register_action_types",
    "plugin:notification|register_listener",
    "plugin:notification|remove_active",
    "plugin:notification|request_permission",
    "plugin:notification|show",
    "plugin:opener|open_path",
    "plugin:opener|open_url",
    "plugin:opener|reveal_item_in_dir",
    "plugin:path|basename",
    "plugin:path|dirname",
    "plugin:path|extname",
    "plugin:path|is_absolute",
    "plugin:path|join",
    "plugin:path|normalize",
    "plugin:path|resolve",
    "plugin:path|resolve_directory",
    "plugin:resources|close",
    "plugin:store|clear",
    "plugin:store|delete",
    "plugin:store|entries",
    "plugin:store|get",
    "plugin:store|get_store",
    "plugin:store|has",
    "plugin:store|keys",
    "plugin:store|length",
    "plugin:store|load",
    "plugin:store|reload",
    "plugin:store|reset",
    "plugin:store|save",
    "plugin:store|set",
    "plugin:store|values",
    "plugin:tray|get_by_id",
    "plugin:tray|new",
    "plugin:tray|remove_by_id",
    "plugin:tray|set_icon",
    "plugin:tray|set_icon_as_template",
    "plugin:tray|set_icon_with_as_template",
    "plugin:tray|set_menu",
    "plugin:tray|set_show_menu_on_left_click",
    "plugin:tray|set_temp_dir_path",
    "plugin:tray|set_title",
    "plugin:tray|set_tooltip",
    "plugin:tray|set_visible",
    "plugin:webview|get_all_webviews",
    "plugin:webview|internal_toggle_devtools",
    "plugin:webview|webview_position",
    "plugin:webview|webview_size",
    "plugin:window|activity_name",
    "plugin:window|available_monitors",
    "plugin:window|close",
    "plugin:window|current_monitor",
    "plugin:window|cursor_position",
    "plugin:window|get_all_windows",
    "plugin:window|hide",
    "plugin:window|inner_position",
    "plugin:window|inner_size",
    "plugin:window|internal_toggle_maximize",
    "plugin:window|is_always_on_top",
    "plugin:window|is_closable",
    "plugin:window|is_decorated",
    "plugin:window|is_enabled",
    "plugin:window|is_focused",
    "plugin:window|is_fullscreen",
    "plugin:window|is_maximizable",
    "plugin:window|is_maximized",
    "plugin:window|is_minimizable",
    "plugin:window|is_minimized",
    "plugin:window|is_resizable",
    "plugin:window|is_visible",
    "plugin:window|minimize",
    "plugin:window|monitor_from_point",
    "plugin:window|outer_position",
    "plugin:window|outer_size",
    "plugin:window|primary_monitor",
    "plugin:window|scale_factor",
    "plugin:window|scene_identifier",
    "plugin:window|show",
    "plugin:window|start_dragging",
    "plugin:window|theme",
    "plugin:window|title",
    "plugin:window|toggle_maximize",
};

}  // namespace

// The returned reference stays valid for the life of the program, and its views point into the
// string literals of the fixed list, so callers may keep them. The binary search in
// refuse_plugin_call depends on this sort. A key added to the list out of order still works,
// because only this sorted copy is ever searched.
const std::vector<std::string_view>& granted_plugin_commands() {
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> sorted(std::begin(kGranted), std::end(kGranted));
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }();
  return keys;
}

// Label, origin and key must all match. For "plugin:store|get", a call from "main" with a local
// page gets nullopt. The same call with local_page false gets "Command plugin:store|get not
// allowed by ACL". So does "plugin:store|GET" from any caller, since the comparison is exact and
// case-sensitive.
std::optional<std::string> refuse_plugin_call(std::string_view key, const Caller& caller) {
  const auto& keys = granted_plugin_commands();
  // The search runs only when label and origin already pass, and the refusal text is the same
  // whichever condition failed.
  const bool granted = caller.window_label == config::kWindowLabel && caller.local_page &&
                       std::binary_search(keys.begin(), keys.end(), key);
  if (granted) return std::nullopt;
  return "Command " + std::string(key) + " not allowed by ACL";
}

}  // namespace korvane::package
