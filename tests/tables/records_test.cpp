/*
 * Checks record_list, which holds int records of varying length, against a plain vector of vectors
 * through growth, copying, moving and clearing.
 */
#include <gmock/gmock.h>

#include "tables/records.h"

namespace annals {
namespace {

TEST(record_list, keeps_its_records_through_growth_copies_and_moves) {
  record_list list;
  list.reserve(2, 5);
  std::vector<std::vector<int>> told;
  for (int i = 0; i < 100000; ++i) {
    told.push_back({i % 7, i, 100 + i % 3});
    // Every fifth record is one number longer, so the lengths differ: 5 gives {5, 5, 102, -5}.
    if (i % 5 == 0) told.back().push_back(-i);
    list.push_back(told.back());
  }
  const record_list copy = list;
  record_list moved = std::move(list);
  ASSERT_EQ(moved.size(), static_cast<int>(told.size()));
  // 997 shares no factor with 3, 5 or 7, so the samples meet every shape of record.
  for (int i = 0; i < moved.size(); i += 997) {
    EXPECT_THAT(moved[i], testing::ElementsAreArray(told[i])) << i;
  }
  EXPECT_TRUE(copy == moved);
  moved.push_back(std::vector{1});
  EXPECT_FALSE(copy == moved);

  record_list emptied = copy;
  emptied.clear();
  EXPECT_TRUE(emptied.empty());
  EXPECT_TRUE(emptied == record_list());
  emptied = copy;
  EXPECT_TRUE(emptied == copy);
}

}  // namespace
}  // namespace annals
