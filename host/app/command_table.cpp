/*
 * Holds the command table: each entry pairs a name with a lambda that decodes its arguments
 * through Arguments, calls a files or protect function and turns the Expected result into a Reply.
 * dispatch scans the table linearly for an exact name match. Successful values are encoded by
 * to_json overloads into ordered JSON, so object keys keep the order they were written in.
 * Failures become a JSON string holding the error text. command_names lists the same names once,
 * in table order.
 */
#include "app/command_table.h"

#include <functional>

#include "app/arguments.h"
#include "files/file_commands.h"
#include "protect/protect_commands.h"

namespace korvane {
namespace {

using ordered_json = nlohmann::ordered_json;

// Strings from the file system may hold bytes that are not UTF-8; they are never allowed to
// make the reply fail, so invalid sequences become U+FFFD here.
template <class Json>
std::string compact(const Json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An error text such as no such file becomes the reply ok false with json "no such file", quoted
// and escaped.
Reply rejected(const std::string& text) { return {false, compact(nlohmann::json(text))}; }

// ordered_json keeps insertion order, so the page sees these keys in exactly this sequence.
ordered_json to_json(const files::FsEntry& entry) {
  ordered_json object;
  object["name"] = entry.name;
  object["path"] = entry.path;
  object["is_dir"] = entry.is_dir;
  object["size"] = entry.size;
  object["modified"] = entry.modified;
  object["ext"] = entry.ext;
  return object;
}

ordered_json to_json(const std::vector<files::FsEntry>& entries) {
  ordered_json list = ordered_json::array();
  for (const auto& entry : entries) list.push_back(to_json(entry));
  return list;
}

ordered_json to_json(const protect::EncStatus& status) {
  ordered_json object;
  object["encrypted"] = status.encrypted;
  object["unlocked"] = status.unlocked;
  return object;
}

ordered_json to_json(const std::string& text) { return text; }

// An absent optional encodes as JSON null rather than an empty string.
ordered_json to_json(const std::optional<std::string>& text) { return text ? ordered_json(*text) : ordered_json(); }

template <class T>
Reply settle(const Expected<T>& result) {
  // The error is checked first, so the value is dereferenced only when it is present.
  if (!result) return rejected(result.error());
  if constexpr (std::is_void_v<T>) {
    // A Status carries no value, so its success resolves the promise with JSON null.
    return {true, "null"};
  } else {
    return {true, compact(to_json(*result))};
  }
}

// Decodes each argument in order and stops at the first refusal; the body runs only when all succeeded.
#define KORVANE_ARG(var, expr)             \
  auto var = (expr);                       \
  if (!var) return rejected(var.error())

using Handler = std::function<Reply(const AppHandle&, const Arguments&)>;

struct Command {
  std::string_view name;
  Handler run;
};

const std::vector<Command>& table() {
  // Built on the first call and kept for the process. Each handler decodes its keys in the order
  // written, so the first bad key is the one reported.
  static const std::vector<Command> commands = {
      {"list_dir",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(path, args.text("path"));
         // An absent or null showHidden means hidden entries are left out.
         KORVANE_ARG(show_hidden, args.optional_flag("showHidden"));
         return settle(files::list_dir(*path, show_hidden->value_or(false)));
       }},
      {"home_dir", [](const AppHandle& app, const Arguments&) { return settle(files::home_dir(app)); }},
      {"create_dir",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(path, args.text("path"));
         KORVANE_ARG(name, args.text("name"));
         return settle(files::create_dir(*path, *name));
       }},
      {"rename_path",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(from, args.text("from"));
         KORVANE_ARG(to_name, args.text("toName"));
         return settle(files::rename_path(*from, *to_name));
       }},
      {"trash_paths",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(paths, args.texts("paths"));
         return settle(files::trash_paths(*paths));
       }},
      {"move_path",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(from, args.text("from"));
         KORVANE_ARG(to_dir, args.text("toDir"));
         return settle(files::move_path(*from, *to_dir));
       }},
      {"copy_path",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(from, args.text("from"));
         KORVANE_ARG(to_dir, args.text("toDir"));
         return settle(files::copy_path(*from, *to_dir));
       }},
      {"write_text_file",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(path, args.text("path"));
         KORVANE_ARG(content, args.text("content"));
         return settle(files::write_text_file(*path, *content));
       }},
      {"keychain_set",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(key, args.text("key"));
         KORVANE_ARG(value, args.text("value"));
         return settle(protect::keychain_set(*key, *value));
       }},
      {"keychain_get",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(key, args.text("key"));
         return settle(protect::keychain_get(*key));
       }},
      {"keychain_delete",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(key, args.text("key"));
         return settle(protect::keychain_delete(*key));
       }},
      {"read_text_file",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(path, args.text("path"));
         // max_bytes is forwarded as an optional, so an absent or null key reaches read_text_file
         // as nullopt rather than a default here.
         KORVANE_ARG(max_bytes, args.optional_count("maxBytes"));
         return settle(files::read_text_file(*path, *max_bytes));
       }},
      {"backup_decrypt",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(blob, args.text("blobB64"));
         KORVANE_ARG(password, args.text("password"));
         return settle(protect::backup_decrypt(*blob, *password));
       }},
      {"backup_encrypt",
       [](const AppHandle&, const Arguments& args) {
         KORVANE_ARG(plaintext, args.text("plaintextJson"));
         KORVANE_ARG(password, args.text("password"));
         return settle(protect::backup_encrypt(*plaintext, *password));
       }},
      {"enc_unlock_recovery",
       [](const AppHandle& app, const Arguments& args) {
         KORVANE_ARG(code, args.text("recoveryCode"));
         return settle(protect::enc_unlock_recovery(app, *code));
       }},
      {"enc_save",
       [](const AppHandle& app, const Arguments& args) {
         KORVANE_ARG(plaintext, args.text("plaintextJson"));
         return settle(protect::enc_save(app, *plaintext));
       }},
      {"enc_load", [](const AppHandle& app, const Arguments&) { return settle(protect::enc_load(app)); }},
      {"enc_enable",
       [](const AppHandle& app, const Arguments& args) {
         KORVANE_ARG(plaintext, args.text("plaintextJson"));
         return settle(protect::enc_enable(app, *plaintext));
       }},
      {"enc_status", [](const AppHandle& app, const Arguments&) { return settle(protect::enc_status(app)); }},
  };
  return commands;
}

#undef KORVANE_ARG

}  // namespace

std::optional<Reply> dispatch(const AppHandle& app, std::string_view name, const Payload& args) {
  for (const auto& command : table()) {
    // Arguments keeps references to the name and payload, so it must not outlive this call. It is
    // built only for a matched name.
    if (command.name == name) return command.run(app, Arguments(name, args));
  }
  return std::nullopt;
}

std::string not_found_text(std::string_view name) { return "Command " + std::string(name) + " not found"; }

const std::vector<std::string_view>& command_names() {
  // Copies the table's string_views once. They view the same literals, so they stay valid for the
  // program's life.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const auto& command : table()) list.push_back(command.name);
    return list;
  }();
  return names;
}

}  // namespace korvane
