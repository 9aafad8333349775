// The answer of enc_status.
#pragma once

namespace korvane::protect {

struct EncStatus {
  bool encrypted = false;
  bool unlocked = false;

  friend bool operator==(const EncStatus&, const EncStatus&) = default;
};

}  // namespace korvane::protect
