#include "server/logins.h"

#include <algorithm>
#include <vector>

namespace annals::server {

void hashing_gate::enter(std::string_view place) {
  std::unique_lock lock(turn_);
  if (running_ < limits_.hashing_at_once && waiting_ == 0) {
    ++running_;
    return;
  }
  auto line = lines_.find(place);
  const std::size_t ahead = line == lines_.end() ? 0 : line->second.size();
  if (waiting_ >= limits_.hashing_queue && !send_away_from_a_line_longer_than(ahead + 1)) {
    throw busy{};
  }
  if (line == lines_.end()) line = lines_.try_emplace(std::string(place)).first;
  ticket mine = ticket::waiting;
  line->second.push_back(&mine);
  ++waiting_;
  called_.wait_for(lock, limits_.hashing_wait, [&mine] { return mine != ticket::waiting; });
  if (mine == ticket::let_in) return;
  if (mine == ticket::waiting) forget(lines_.find(place), &mine);
  throw busy{};
}

/// The turn passes to the next place that waits, after the one that had it last.
void hashing_gate::leave() {
  {
    const std::lock_guard lock(turn_);
    if (waiting_ == 0) {
      --running_;
      return;
    }
    auto next = lines_.upper_bound(last_served_);
    if (next == lines_.end()) next = lines_.begin();
    last_served_ = next->first;
    ticket* first = next->second.front();
    forget(next, first);
    *first = ticket::let_in;
  }
  called_.notify_all();
}

/// Sends the last of the longest line away, if that is longer than `length`.
bool hashing_gate::send_away_from_a_line_longer_than(std::size_t length) {
  const auto longest =
      std::ranges::max_element(lines_, {}, [](const auto& line) { return line.second.size(); });
  if (longest == lines_.end() || longest->second.size() <= length) return false;
  ticket* last = longest->second.back();
  forget(longest, last);
  *last = ticket::sent_away;
  called_.notify_all();
  return true;
}

void hashing_gate::forget(lines::iterator line, ticket* which) {
  std::erase(line->second, which);
  --waiting_;
  if (line->second.empty()) lines_.erase(line);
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
