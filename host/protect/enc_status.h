// The answer of enc_status.
#pragma once

namespace korvane::protect {

struct EncStatus {
  bool encrypted = false;
  bool unlocked = false;
};

}  // namespace korvane::protect
