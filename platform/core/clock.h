#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using moment = std::chrono::sys_time<std::chrono::microseconds>;

/// The date and time of the real world. Handed in, so that a test can be away for a month.
class wall_clock {
 public:
  virtual ~wall_clock() = default;

  virtual moment now() const = 0;
  /// How far the local time is ahead of UTC.
  virtual std::chrono::minutes utc_offset() const = 0;

  /// The local time to the second, in the form of ISO 8601: "2031-04-09T21:05:00+08:00".
  std::string timestamp() const;
};

class system_wall_clock final : public wall_clock {
 public:
  moment now() const override;
  std::chrono::minutes utc_offset() const override;
};

/// The moment that a timestamp names, if it is one. "Z" may stand for the offset.
std::optional<moment> parse_timestamp(std::string_view text);

}  // namespace platform
