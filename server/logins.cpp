#include "server/logins.h"

#include <algorithm>
#include <vector>

namespace annals::server {

void hashing_gate::enter() {
  std::unique_lock lock(turn_);
  if (running_ < limits_.hashing_at_once && waiting_ == 0) {
    ++running_;
    return;
  }
  if (waiting_ >= limits_.hashing_queue) throw busy{};
  ++waiting_;
  const bool room = room_.wait_for(lock, limits_.hashing_wait,
                                   [this] { return running_ < limits_.hashing_at_once; });
  --waiting_;
  if (!room) throw busy{};
  ++running_;
}

void hashing_gate::leave() {
  {
    const std::lock_guard lock(turn_);
    --running_;
  }
  room_.notify_one();
}

/// The database compares addresses without regard to the case of ASCII letters, and so does this.
std::string guess_throttle::key(std::string_view place, std::string_view username) {
  std::string key(place);
  key += '\n';
  for (const char c : username) key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return key;
}

bool guess_throttle::guess(std::string_view place, std::string_view username) {
  const std::lock_guard lock(turn_);
  const std::string name = key(place, username);
  const auto now = clock::now();
  if (!tallies_.contains(name)) make_room(now);
  tally& mine = tallies_[name];
  if (now >= mine.until) mine = {};
  if (mine.wrong >= limits_.wrong_logins) return false;
  ++mine.wrong;
  mine.until = now + limits_.lock;
  return true;
}

void guess_throttle::right(std::string_view place, std::string_view username) {
  const std::lock_guard lock(turn_);
  tallies_.erase(key(place, username));
}

void guess_throttle::unchecked(std::string_view place, std::string_view username) {
  const std::lock_guard lock(turn_);
  const auto found = tallies_.find(key(place, username));
  if (found != tallies_.end() && found->second.wrong > 0) --found->second.wrong;
}

/// Forgets what has run out and, if that is not enough, the older half of the rest.
void guess_throttle::make_room(clock::time_point now) {
  if (tallies_.size() < limits_.most_remembered) return;
  std::erase_if(tallies_, [now](const auto& each) { return now >= each.second.until; });
  if (tallies_.size() < limits_.most_remembered) return;
  std::vector<clock::time_point> ends;
  for (const auto& [name, each] : tallies_) ends.push_back(each.until);
  const auto middle = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
  std::nth_element(ends.begin(), middle, ends.end());
  const clock::time_point cut = *middle;
  std::erase_if(tallies_, [cut](const auto& each) { return each.second.until <= cut; });
}

}  // namespace annals::server
