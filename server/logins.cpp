#include "server/logins.h"

#include <algorithm>
#include <stdexcept>

#include <sodium.h>

#include "server/forgetting.h"

namespace annals::server {
namespace {

/// Long enough to tell the places that a flood keeps being let in from one that comes now and then.
constexpr auto admissions_remembered = std::chrono::minutes(1);

/// The gate whose turn this thread holds, if any.
thread_local const hashing_gate* turn_of = nullptr;

/// The database compares addresses without regard to the case of ASCII letters, and so does this.
std::string folded(std::string_view username) {
  std::string lower(username);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

hashing_gate::hashing_gate(const login_limits& limits) : limits_(limits) {
  for (int n = 0; n < limits_.hashing_at_once; ++n) threads_.emplace_back([this] { serve(); });
  threads_.emplace_back([this] { keep_time(); });
}

hashing_gate::~hashing_gate() {
  std::vector<waiter> gone;
  {
    const std::lock_guard lock(turn_);
    stopping_ = true;
    while (!waiting_.empty()) {
      gone.push_back(std::move(waiting_.front().then));
      forget(waiting_.begin());
    }
  }
  called_.notify_all();
  timed_.notify_all();
  send_away(std::move(gone));
  for (std::thread& each : threads_) each.join();
}

bool hashing_gate::holds_a_turn() const { return turn_of == this; }

void hashing_gate::queue(std::string_view place, waiter then) {
  std::vector<waiter> gone;
  {
    const std::lock_guard lock(turn_);
    send_away_the_late(gone);
    const auto line = lines_.find(place);
    const std::size_t ahead = line == lines_.end() ? 0 : line->second.size();
    // Those that a thread with nothing to do takes at once are not in the queue.
    const auto queued = std::ssize(waiting_) - (limits_.hashing_at_once - running_);
    if (stopping_ || (queued >= limits_.hashing_queue && !send_away_for(place, ahead + 1, gone))) {
      gone.push_back(std::move(then));
    } else {
      const auto mine = waiting_.insert(waiting_.end(), {std::string(place), std::move(then),
                                                         clock::now() + limits_.hashing_wait});
      lines_[mine->place].push_back(mine);
      called_.notify_one();
      if (mine == waiting_.begin()) timed_.notify_one();
    }
  }
  send_away(std::move(gone));
}

/// What each of the gate's threads does until the gate goes.
void hashing_gate::serve() {
  std::unique_lock lock(turn_);
  while (!stopping_) {
    if (sent_away_the_late(lock)) continue;
    if (waiting_.empty()) {
      called_.wait(lock);
    } else {
      waiter then = next_turn();
      ++running_;
      lock.unlock();
      take(std::move(then));
      lock.lock();
      --running_;
    }
  }
}

/// Sends away those whose time is up also while every turn takes long, as one does that waits for
/// a database that an operator keeps busy.
void hashing_gate::keep_time() {
  std::unique_lock lock(turn_);
  while (!stopping_) {
    if (sent_away_the_late(lock)) continue;
    if (waiting_.empty()) {
      timed_.wait(lock);
    } else {
      // A copy, since the first may be gone by the time the wait ends.
      const clock::time_point first_until = waiting_.front().until;
      timed_.wait_until(lock, first_until);
    }
  }
}

// Both are called outside the lock, and let the waiters go there too, since a waiter holds what
// its request holds and hands it back to whoever queued it.

void hashing_gate::take(waiter then) const {
  turn_of = this;
  then(true);
  turn_of = nullptr;
}

void hashing_gate::send_away(std::vector<waiter> gone) {
  for (waiter& each : gone) each(false);
}

/// The turn passes to the next place that waits, after the one that had it last.
hashing_gate::waiter hashing_gate::next_turn() {
  auto next = lines_.upper_bound(last_served_);
  if (next == lines_.end()) next = lines_.begin();
  last_served_ = next->first;
  admit(last_served_);
  const queue_of::iterator first = next->second.front();
  waiter then = std::move(first->then);
  forget(first);
  return then;
}

/// Makes room for a newcomer from `place` by sending away the last of another line: the longest,
/// and of those as long the one whose place was let in last. Only if that line is longer than the
/// newcomer's would be, or as long and let in more lately.
bool hashing_gate::send_away_for(std::string_view place, std::size_t would_wait,
                                 std::vector<waiter>& gone) {
  const auto claim = [this](const auto& line) {
    return std::pair(line.second.size(), admitted(line.first));
  };
  const auto longest = std::ranges::max_element(lines_, {}, claim);
  if (longest == lines_.end() ||
      claim(*longest) <= std::pair(would_wait, admitted(std::string(place)))) {
    return false;
  }
  const queue_of::iterator last = longest->second.back();
  gone.push_back(std::move(last->then));
  forget(last);
  return true;
}

/// Those who have waited as long as they may are the first in the queue.
void hashing_gate::send_away_the_late(std::vector<waiter>& gone) {
  const auto now = clock::now();
  while (!waiting_.empty() && waiting_.front().until <= now) {
    gone.push_back(std::move(waiting_.front().then));
    forget(waiting_.begin());
  }
}

bool hashing_gate::sent_away_the_late(std::unique_lock<std::mutex>& lock) {
  std::vector<waiter> gone;
  send_away_the_late(gone);
  if (gone.empty()) return false;
  lock.unlock();
  send_away(std::move(gone));
  lock.lock();
  return true;
}

void hashing_gate::forget(queue_of::iterator which) {
  const auto line = lines_.find(which->place);
  std::erase(line->second, which);
  if (line->second.empty()) lines_.erase(line);
  waiting_.erase(which);
}

void hashing_gate::admit(const std::string& place) {
  const auto now = clock::now();
  remembered_entry(admissions_, place, limits_.most_remembered, now) = {
      now, now + admissions_remembered};
}

/// When `place` was last let in; long ago, if not lately.
hashing_gate::clock::time_point hashing_gate::admitted(const std::string& place) const {
  const auto found = admissions_.find(place);
  return found == admissions_.end() || clock::now() >= found->second.until
             ? clock::time_point::min()
             : found->second.at;
}

std::string guess_throttle::key(std::string_view place, std::string_view username) {
  return std::string(place) + '\n' + folded(username);
}

bool guess_throttle::guess(std::string_view place, std::string_view username) {
  const std::lock_guard lock(turn_);
  const auto now = clock::now();
  tally& mine = remembered_entry(tallies_, key(place, username), limits_.most_remembered, now);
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
  // One that counts nothing is forgotten, so that logins the server was too busy to check, which
  // cost nothing to send, cannot crowd out the locks.
  if (found != tallies_.end() && --found->second.wrong <= 0) tallies_.erase(found);
}

login_memory::login_memory(const login_limits& limits) : limits_(limits) {
  static_assert(std::tuple_size_v<decltype(key_)> == crypto_generichash_KEYBYTES);
  if (sodium_init() < 0) throw std::runtime_error("cannot start the hashing of logins");
  crypto_generichash_keygen(key_.data());
}

/// A login that it knows is remembered anew, so that a player who keeps playing is not checked
/// again, and so perhaps turned away by a flood of logins.
bool login_memory::knows(std::string_view username, std::string_view pw,
                         std::string_view verifier) {
  const std::lock_guard lock(turn_);
  const auto found = logins_.find(of({folded(username)}));
  const auto now = clock::now();
  if (found == logins_.end() || now >= found->second.until ||
      found->second.login != of({folded(username), pw, verifier})) {
    return false;
  }
  found->second.until = now + limits_.remembered_for;
  return true;
}

void login_memory::remember(std::string_view username, std::string_view pw,
                            std::string_view verifier) {
  const std::lock_guard lock(turn_);
  const auto now = clock::now();
  remembered_entry(logins_, of({folded(username)}), limits_.most_logins_remembered, now) = {
      of({folded(username), pw, verifier}), now + limits_.remembered_for};
}

/// A keyed hash of the parts, each after its length so that no two lists of parts can be taken
/// for each other.
login_memory::digest login_memory::of(std::initializer_list<std::string_view> parts) const {
  crypto_generichash_state state;
  crypto_generichash_init(&state, key_.data(), key_.size(), digest{}.size());
  for (const std::string_view part : parts) {
    const std::uint64_t length = part.size();
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&length),
                              sizeof length);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()),
                              part.size());
  }
  digest made;
  crypto_generichash_final(&state, made.data(), made.size());
  return made;
}

}  // namespace annals::server
