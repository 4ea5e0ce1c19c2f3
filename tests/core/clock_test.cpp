/*
 * Checks that a moment is written as local time with its offset and read back, and that other
 * texts give no moment. A fake clock sets both time and offset, so the machine's own zone plays no
 * part.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include "platform/core/fake_clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(wall_clock, writes_the_local_time_with_its_offset_and_reads_it_back) {
  fake_clock clock;
  const moment second = std::chrono::sys_days(2031y / 1 / 1) + 2h + 3min + 4s;
  // The text holds whole seconds, so the 900 ms must be cut off and not rounded up to 05.
  clock.time = second + 900ms;
  for (const auto& [offset, text] : {std::pair(0min, "2031-01-01T02:03:04+00:00"),
                                     {480min, "2031-01-01T10:03:04+08:00"},
                                     {-210min, "2030-12-31T22:33:04-03:30"}}) {
    clock.offset = offset;
    EXPECT_EQ(clock.timestamp(), text);
    EXPECT_TRUE(parse_timestamp(text) == second) << text;
  }
  EXPECT_TRUE(parse_timestamp("2031-01-01T02:03:04Z") == second);
}

TEST(wall_clock, refuses_what_names_no_moment) {
  // February 30 and hour 24 have the right shape but do not exist.
  for (const char* text :
       {"", "yesterday", "2031-01-01T02:03:04", "2031-02-30T02:03:04Z", "2031-01-01T24:00:00Z",
        "2031-01-01T02:03:04+8:00", "2031-01-01T02:03:04Zx"}) {
    EXPECT_FALSE(parse_timestamp(text)) << text;
  }
}

}  // namespace
}  // namespace platform
