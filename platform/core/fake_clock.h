#pragma once

#include "platform/core/clock.h"

namespace platform {

/// A wall clock that stands still until it is set.
struct fake_clock final : wall_clock {
  moment now() const override { return time; }
  std::chrono::minutes utc_offset() const override { return offset; }

  moment time = *parse_timestamp("2031-04-09T21:05:00+08:00");
  std::chrono::minutes offset = std::chrono::hours(8);
};

}  // namespace platform
