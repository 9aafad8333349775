/*
 * Decodes the named arguments of one command call and builds the refusal texts for absent or
 * mistyped values. Every accessor goes through lookup, which refuses a bytes payload and yields
 * nullptr for an absent key. Each accessor then decides whether absence is an error (text, texts)
 * or an empty optional (optional_flag, optional_count). Every refusal carries refuse's prefix
 * naming the key and command, and describe_value renders the offending value.
 */
#include "app/arguments.h"

#include <charconv>
#include <cmath>

namespace korvane {
namespace {

std::string invalid_type(const nlohmann::json& value, std::string_view expected) {
  return "invalid type: " + describe_value(value) + ", expected " + std::string(expected);
}

// Fractional numbers are described in plain decimal notation with at least one decimal place.
std::string describe_float(double number) {
  // NaN and the infinities are spelled out here, so only finite values reach the fixed-notation
  // conversion.
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "inf" : "-inf");
  char buffer[400];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
  // On a conversion error the text is empty. A whole number such as 3.0 comes out as "3" and gains
  // ".0" below, giving "3.0".
  std::string text(buffer, ec == std::errc() ? end : buffer);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string describe_value(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null: return "null";
    case Type::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Type::number_integer: return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Type::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Type::number_float: return "floating point `" + describe_float(value.get<double>()) + "`";
    // The string is shown quoted as JSON, with invalid UTF-8 replaced so describing a value never
    // throws.
    case Type::string: return "string " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    case Type::array: return "sequence";
    case Type::object: return "map";
    case Type::binary: return "byte array";
    case Type::discarded: break;
  }
  return "value";
}

Error Arguments::refuse(std::string_view key, std::string reason) const {
  return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command_) + "`: " + reason);
}

Error Arguments::missing(std::string_view key) const {
  return refuse(key, "command " + std::string(command_) + " missing required key " + std::string(key));
}

Expected<const nlohmann::json*> Arguments::lookup(std::string_view key) const {
  // A bytes payload has no keys, so every accessor refuses it, even for optional keys.
  if (std::holds_alternative<std::vector<std::uint8_t>>(payload_)) {
    return refuse(key, "command " + std::string(command_) + " expected a value for key " + std::string(key) +
                           " but the IPC call used a bytes payload");
  }
  const auto& object = std::get<nlohmann::json>(payload_);
  // A payload that is not an object (an array or a number) behaves as if every key were absent, so
  // required keys report missing.
  if (!object.is_object()) return static_cast<const nlohmann::json*>(nullptr);
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

Expected<std::string> Arguments::text(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return Error{value.error()};
  if (*value == nullptr) return missing(key);
  if (!(*value)->is_string()) return refuse(key, invalid_type(**value, "a string"));
  return (*value)->get<std::string>();
}

Expected<std::optional<bool>> Arguments::optional_flag(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return Error{value.error()};
  // An explicit JSON null counts the same as an absent key.
  if (*value == nullptr || (*value)->is_null()) return std::optional<bool>();
  if (!(*value)->is_boolean()) return refuse(key, invalid_type(**value, "a boolean"));
  return std::optional<bool>((*value)->get<bool>());
}

Expected<std::optional<std::uint64_t>> Arguments::optional_count(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return Error{value.error()};
  const nlohmann::json* number = *value;
  if (number == nullptr || number->is_null()) return std::optional<std::uint64_t>();
  if (number->is_number_unsigned()) return std::optional<std::uint64_t>(number->get<std::uint64_t>());
  if (number->is_number_integer()) {
    const auto signed_value = number->get<std::int64_t>();
    // Non-negative signed integers convert losslessly. A value such as -1 is refused with "invalid
    // value: integer `-1`, expected usize".
    if (signed_value >= 0) return std::optional<std::uint64_t>(static_cast<std::uint64_t>(signed_value));
    return refuse(key, "invalid value: integer `" + std::to_string(signed_value) + "`, expected usize");
  }
  // Any floating value is refused as an invalid type, even a whole one such as 2.0.
  return refuse(key, invalid_type(*number, "usize"));
}

Expected<std::vector<std::string>> Arguments::texts(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return Error{value.error()};
  if (*value == nullptr) return missing(key);
  if (!(*value)->is_array()) return refuse(key, invalid_type(**value, "a sequence"));
  std::vector<std::string> items;
  items.reserve((*value)->size());
  for (const auto& item : **value) {
    // The first non-string element refuses the whole list, and the items gathered so far are
    // dropped.
    if (!item.is_string()) return refuse(key, invalid_type(item, "a string"));
    items.push_back(item.get<std::string>());
  }
  return items;
}

}  // namespace korvane
