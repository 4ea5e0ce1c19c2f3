/*
 * Turns moments into ISO 8601 text with an offset, and such text back into moments. Writing adds
 * the offset and then formats the sum as if it were UTC. Reading checks the shape first, so that
 * numbers can be taken from fixed positions, and subtracts the offset at the end.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/core/text.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

/// Whether `text` is `shape` with any digit in the place of each "0".
bool has_shape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char c, char wanted) {
    return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
  });
}

// Callers check the shape first; value() relies on digits being there.
int digits_at(std::string_view text, std::size_t at, std::size_t count = 2) {
  return parse_int(text.substr(at, count)).value();
}

/// The hours and minutes that `text` begins with, if a day has them.
std::optional<chrono::minutes> time_of_day(std::string_view text) {
  const int hours = digits_at(text, 0), minutes = digits_at(text, 3);
  if (hours > 23 || minutes > 59) return std::nullopt;
  return chrono::minutes(hours * 60 + minutes);
}

std::optional<chrono::minutes> parse_offset(std::string_view text) {
  if (text == "Z") return chrono::minutes(0);
  if (!has_shape(text, "+00:00") && !has_shape(text, "-00:00")) return std::nullopt;
  const auto size = time_of_day(text.substr(1));
  // "-05:30" gives -330 minutes, and an impossible time stays empty.
  return size && text[0] == '-' ? -*size : size;
}

}  // namespace

std::string wall_clock::timestamp() const {
  const chrono::minutes offset = utc_offset();
  const std::time_t local =
      chrono::floor<chrono::seconds>(now() + offset).time_since_epoch().count();
  std::tm fields{};
  ::gmtime_r(&local, &fields);

  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%FT%T", &fields);
  // The sign is printed apart from the size: in "-00:30" the zero hours could not carry it.
  const int minutes = std::abs(static_cast<int>(offset.count()));
  std::snprintf(text + length, sizeof text - length, "%c%02d:%02d", offset.count() < 0 ? '-' : '+',
                minutes / 60, minutes % 60);
  return text;
}

moment system_wall_clock::now() const {
  return chrono::floor<moment::duration>(chrono::system_clock::now());
}

chrono::minutes system_wall_clock::utc_offset() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm fields{};
  ::localtime_r(&seconds, &fields);
  return chrono::minutes(fields.tm_gmtoff / 60);
}

std::optional<moment> parse_timestamp(std::string_view text) {
  constexpr std::string_view shape = "0000-00-00T00:00:00";
  // A shorter text fails here, so the fixed positions below lie within it.
  if (!has_shape(text.substr(0, shape.size()), shape)) return std::nullopt;

  const auto date = chrono::year(digits_at(text, 0, 4)) / digits_at(text, 5) / digits_at(text, 8);
  const auto time = time_of_day(text.substr(11));
  const int seconds = digits_at(text, 17);
  const auto offset = parse_offset(text.substr(shape.size()));
  // ok() catches dates that have the right shape but do not exist, such as February 30.
  if (!date.ok() || !time || seconds > 59 || !offset) return std::nullopt;
  // 21:05 at +08:00 becomes 13:05 UTC.
  return chrono::sys_days(date) + *time + chrono::seconds(seconds) - *offset;
}

}  // namespace platform
