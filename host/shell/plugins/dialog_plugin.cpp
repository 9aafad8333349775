/*
 * Shows GTK native file choosers and message dialogs for the page, and settles its promise from
 * each dialog's response signal. call sends open and save to choose, which builds the chooser from
 * the options object (title, flags, filters, default path) and hands a heap Pending to the
 * response handler; message does the same with a heap Respond. Each handler takes ownership of its
 * holder through unique_ptr, so each dialog answers once, after the user closes it. A chooser
 * resolves null unless it is accepted, and a message box always resolves null.
 */
#include "shell/plugins/dialog_plugin.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <memory>

#include "shell/plugins/plugin_args.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// "csv" -> "*.[cC][sS][vV]": GTK 3 matches patterns case-sensitively, extensions are not.
std::string any_case_pattern(const std::string& extension) {
  // A lone "*" stays as it is rather than becoming "*.*", so an all-files filter also matches
  // names that have no dot.
  if (extension == "*") return "*";
  std::string pattern = "*.";
  for (char c : extension) {
    // Each letter becomes a bracket holding both cases, and other characters are copied unchanged,
    // so "Mp3" gives "*.[mM][pP]3".
    if (g_ascii_isalpha(c)) pattern += std::string("[") + g_ascii_tolower(c) + g_ascii_toupper(c) + "]";
    else pattern += c;
  }
  return pattern;
}

// Each array entry becomes one filter named by its name field (empty if it has none); non-string
// extensions are skipped, and a filters value that is not an array adds nothing.
void add_filters(GtkFileChooser* chooser, const json& filters) {
  if (!filters.is_array()) return;
  for (const auto& entry : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, PluginArgs::field(entry, "name").c_str());
    if (entry.contains("extensions") && entry["extensions"].is_array()) {
      for (const auto& extension : entry["extensions"]) {
        if (extension.is_string()) gtk_file_filter_add_pattern(filter, any_case_pattern(extension.get<std::string>()).c_str());
      }
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// A folder opens the chooser there; a file name (with or without a folder) is the suggestion.
void apply_default_path(GtkFileChooser* chooser, const std::string& default_path, bool saving) {
  if (default_path.empty()) return;
  const fs::path path(default_path);
  std::error_code error;
  // The error_code overloads keep a missing or unreadable path from throwing; such a path simply
  // counts as not a directory.
  if (fs::is_directory(path, error)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    return;
  }
  // For "/data/report.csv" the chooser opens in /data; saving then suggests "report.csv", while
  // opening preselects the file only if it exists.
  if (path.has_parent_path() && fs::is_directory(path.parent_path(), error)) {
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  }
  if (saving) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  else if (fs::exists(path, error)) gtk_file_chooser_set_filename(chooser, path.c_str());
}

// Single mode gives the file name or null; multiple mode always gives an array, which may be
// empty.
json chosen(GtkFileChooser* chooser, bool multiple) {
  if (!multiple) {
    g_autofree char* file = gtk_file_chooser_get_filename(chooser);
    return file ? json(file) : json();
  }
  json files = json::array();
  GSList* list = gtk_file_chooser_get_filenames(chooser);
  // Each name is copied into the JSON before g_slist_free_full frees the strings and the list.
  for (GSList* item = list; item; item = item->next) files.push_back(static_cast<const char*>(item->data));
  g_slist_free_full(list, g_free);
  return files;
}

// Heap state carried from choose to the response handler, which owns and frees it.
struct Pending {
  Respond respond;
  bool multiple = false;
};

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Taking ownership first frees the Pending on every path through the handler.
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  // Any response but accept, including closing the dialog, resolves null.
  const json result = response == GTK_RESPONSE_ACCEPT ? chosen(GTK_FILE_CHOOSER(dialog), pending->multiple) : json();
  // The chosen names are read before this drops the reference that choose created.
  g_object_unref(dialog);
  pending->respond(resolve(result));
}

void choose(GtkWindow* parent, const json& options, bool saving, Respond respond) {
  const bool directory = PluginArgs::flag(options, "directory");
  // Saving never selects several files, so save always answers a single name or null.
  const bool multiple = !saving && PluginArgs::flag(options, "multiple");
  const auto action = saving ? GTK_FILE_CHOOSER_ACTION_SAVE
                             : (directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN);
  const std::string title = PluginArgs::field(options, "title");
  // A null title lets GTK use its own default title.
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(title.empty() ? nullptr : title.c_str(), parent, action,
                                                             saving ? "_Save" : "_Open", "_Cancel");
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_select_multiple(chooser, multiple);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  // Folder selection gets no filters; options that are not an object give none either.
  if (!directory) add_filters(chooser, options.is_object() ? options.value("filters", json()) : json());
  apply_default_path(chooser, PluginArgs::field(options, "defaultPath"), saving);
  auto* pending = new Pending{std::move(respond), multiple};
  g_signal_connect(dialog, "response", G_CALLBACK(on_chooser_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

void message(GtkWindow* parent, const json& args, Respond respond) {
  // A missing kind, or any kind but "error" or "warning", shows an info box.
  const std::string kind = PluginArgs::field(args, "kind", "info");
  const auto type = kind == "error" ? GTK_MESSAGE_ERROR : kind == "warning" ? GTK_MESSAGE_WARNING : GTK_MESSAGE_INFO;
  const std::string text = PluginArgs::field(args, "message");
  const std::string title = PluginArgs::field(args, "title");
  // Passing the text through "%s" keeps percent signs in the page's message from being read as
  // format directives.
  GtkWidget* dialog = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
                                             GTK_BUTTONS_OK, "%s", text.c_str());
  if (!title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  // The unary plus turns the captureless lambda into a plain function pointer for G_CALLBACK; the
  // handler frees the Respond, destroys the dialog, then resolves null whichever way the box was
  // closed.
  g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* self, gint, gpointer data) {
                     std::unique_ptr<Respond> respond(static_cast<Respond*>(data));
                     gtk_widget_destroy(GTK_WIDGET(self));
                     (*respond)(resolve(nullptr));
                   }),
                   new Respond(std::move(respond)));
  gtk_widget_show(dialog);
}

}  // namespace

bool DialogPlugin::call(std::string_view command, const nlohmann::json& json, Respond respond) {
  if (command == "open" || command == "save") {
    // open and save read their settings from the "options" key, while message reads its fields
    // from the top-level arguments.
    choose(window_, PluginArgs(command, json).value("options"), command == "save", std::move(respond));
  } else if (command == "message") {
    message(window_, json, std::move(respond));
  } else {
    return false;
  }
  return true;
}

}  // namespace korvane::shell
