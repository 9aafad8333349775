// A shell plug-in: a named group of commands that the page calls as "plugin:NAME|COMMAND".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/app_handle.h"
#include "app/command_table.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace korvane::shell {

// Settles the page's promise exactly once, on the main thread: Reply{true, json} resolves with
// that JSON text, Reply{false, json-string} rejects with the text inside it.
using Respond = std::function<void(Reply)>;

// What a plug-in may reach once the window exists.
struct ShellContext {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  const AppHandle* app = nullptr;
};

class Plugin {
 public:
  virtual ~Plugin() = default;

  // The name in "plugin:NAME|COMMAND".
  virtual std::string_view name() const = 0;

  // Called once the window and the web view exist, before the page loads.
  virtual void setup(const ShellContext&) {}

  // Runs one command. May answer at once or later (asynchronous work answers on the main
  // thread). Returns false, without answering, when the plug-in has no such command.
  virtual bool call(std::string_view command, const nlohmann::json& args, Respond respond) = 0;

  // A script injected at document start into the application's pages, if any.
  virtual std::optional<std::string> page_script() const { return std::nullopt; }

  // The window has closed and the event loop has ended: last writes.
  virtual void shutdown() {}
};

}  // namespace korvane::shell
