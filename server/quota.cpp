#include "server/quota.h"

#include "server/forgetting.h"

namespace annals::server {

bool quota::take(std::string_view place, int amount) {
  const std::lock_guard lock(turn_);
  const auto now = clock::now();
  const std::string name(place);
  if (!tallies_.contains(name)) make_room(tallies_, most_places_, now);
  tally& mine = tallies_[name];
  if (now >= mine.until) mine = {0, now + period_};
  if (mine.taken + amount > most_) return false;
  mine.taken += amount;
  return true;
}

}  // namespace annals::server
