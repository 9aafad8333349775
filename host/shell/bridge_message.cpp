#include "shell/bridge_message.h"

#include <jsc/jsc.h>

namespace korvane::shell {
namespace {

// JSC hands out GLib-owned texts.
std::string take_string(char* text) {
  std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

// A property of the message, released when it goes out of scope.
class Property {
 public:
  Property(JSCValue* object, const char* name) : value_(jsc_value_object_get_property(object, name)) {}
  ~Property() { g_object_unref(value_); }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
  JSCValue* get() const { return value_; }

 private:
  JSCValue* value_;
};

nlohmann::json parse(std::string_view text) { return nlohmann::json::parse(text, nullptr, false); }

// The same JSON value that JSON.stringify and a JSON reader would give, without writing the
// large texts of an argument (a workspace, a file's content) out as JSON and reading them
// back: text properties are copied as they are; every other value goes through JSON.
std::optional<nlohmann::json> read_plain_object(JSCValue* object) {
  auto result = nlohmann::json::object();
  gchar** names = jsc_value_object_enumerate_properties(object);
  for (gchar** name = names; name && *name; ++name) {
    const Property value(object, *name);
    if (jsc_value_is_string(value.get())) {
      result[*name] = take_string(jsc_value_to_string(value.get()));
    } else if (char* json = jsc_value_to_json(value.get(), 0)) {
      // Values that JSON leaves out (undefined, functions) have no JSON text and are skipped.
      auto parsed = parse(take_string(json));
      if (parsed.is_discarded()) return std::nullopt;
      result[*name] = std::move(parsed);
    }
  }
  g_strfreev(names);
  return result;
}

std::optional<Payload> read_payload(JSCValue* message) {
  const Property bytes(message, "bytes");
  if (jsc_value_is_string(bytes.get())) {
    gsize size = 0;
    guchar* data = g_base64_decode(take_string(jsc_value_to_string(bytes.get())).c_str(), &size);
    Payload payload(std::vector<std::uint8_t>(data, data + size));
    g_free(data);
    return payload;
  }
  const Property json(message, "json");
  if (jsc_value_is_string(json.get())) {
    auto parsed = parse(take_string(jsc_value_to_string(json.get())));
    if (parsed.is_discarded()) return std::nullopt;
    return Payload(std::move(parsed));
  }
  const Property args(message, "args");
  if (!jsc_value_is_object(args.get())) return std::nullopt;
  auto object = read_plain_object(args.get());
  if (!object) return std::nullopt;
  return Payload(std::move(*object));
}

}  // namespace

std::optional<Call> read_call(JSCValue* message) {
  const Property cmd(message, "cmd");
  if (!jsc_value_is_string(cmd.get())) return std::nullopt;
  auto payload = read_payload(message);
  if (!payload) return std::nullopt;
  return Call{take_string(jsc_value_to_string(cmd.get())), std::move(*payload)};
}

}  // namespace korvane::shell
