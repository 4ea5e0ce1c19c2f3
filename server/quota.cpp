/*
 * Counts under one lock for all places, and starts a place's next period at its first call after
 * the last has ended.
 */
#include "server/quota.h"

#include "server/forgetting.h"

namespace annals::server {

bool quota::take(std::string_view place, int amount) {
  const std::lock_guard lock(turn_);
  const auto now = clock::now();
  tally& mine = remembered_entry(tallies_, std::string(place), most_places_, now);
  if (now >= mine.until) mine = {0, now + period_};
  // With 8 of 10 taken, 3 more are refused and 2 still fit.
  if (mine.taken + amount > most_) return false;
  mine.taken += amount;
  return true;
}

}  // namespace annals::server
