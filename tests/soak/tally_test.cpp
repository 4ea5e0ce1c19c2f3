#include "autoplay/tally.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace annals {
namespace {

TEST(tally, counts_a_record_too_short_for_its_type_among_those_that_give_no_line) {
  // A save keeps such records, and annals-sim goes on from saves.
  platform::random_source dice(1);
  simulation w(dice);
  person& p = w.persons.add(w);
  w.chronicle.historylistall.push_back(0, 2, {event::life_began});
  w.chronicle.historylistall.push_back(std::vector{0, 2});
  p.history.push_back(std::vector{p.id});
  p.history.push_back(p.id, 2, {event::broke_through});

  tally counted;
  counted.add(w);
  EXPECT_EQ(counted.records, 4);
  EXPECT_EQ(counted.unrendered, 3);
  EXPECT_THAT(counted.written, testing::ElementsAre(event::life_began, event::broke_through));
}

}  // namespace
}  // namespace annals
