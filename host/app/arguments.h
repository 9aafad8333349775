// Decoding of one command's named arguments, with the bridge's refusal texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_table.h"
#include "app/expected.h"

namespace korvane {

class Arguments {
 public:
  Arguments(std::string_view command, const Payload& payload) : command_(command), payload_(payload) {}

  Expected<std::string> text(std::string_view key) const;
  Expected<std::optional<bool>> optional_flag(std::string_view key) const;
  Expected<std::optional<std::uint64_t>> optional_count(std::string_view key) const;
  Expected<std::vector<std::string>> texts(std::string_view key) const;

 private:
  // The value under key; nullptr when the key is absent. Fails for a bytes payload.
  Expected<const nlohmann::json*> lookup(std::string_view key) const;
  Error refuse(std::string_view key, std::string reason) const;
  Error missing(std::string_view key) const;

  std::string_view command_;
  const Payload& payload_;
};

// The JSON reader's short description of a refused value ("integer `5`", "map", ...).
std::string describe_value(const nlohmann::json& value);

}  // namespace korvane
