#pragma once

#include <algorithm>

/// How far the counts that play keeps adding to may go. A save holds them up to these bounds and
/// no further, so each count that could pass one stops there: whatever a start accepts, no amount
/// of play can turn into a save that the next start turns away.
namespace annals {

/// Two of these can be added, and the second can be multiplied by a hundred, within an int.
inline constexpr int most_counted = (1 << 30) - 1;
/// Pills taken. The lifespan of a hundred years to each still fits well below `most_counted`.
inline constexpr int most_pills = 1 << 23;

/// Adds to a count, which stops at `most`.
constexpr void count_up(int& count, int amount = 1, int most = most_counted) {
  count = count < most - amount ? count + amount : std::max(count, most);
}

}  // namespace annals
