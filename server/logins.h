#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace annals::server {

/// Thrown when the server has no room for more work just now. The game takes it for a failure of
/// the network, and may try again.
struct busy {};

/// How hard the server works at checking logins.
struct login_limits {
  /// Each check of a password takes 64 MiB for about a tenth of a second.
  int hashing_at_once = 3;
  /// Checks beyond those wait, so many of them and at most so long, and the rest are busy.
  int hashing_queue = 16;
  std::chrono::milliseconds hashing_wait{2000};
  /// After so many wrong logins in a row for one address from one place, that place is refused
  /// that address unchecked for a while.
  int wrong_logins = 5;
  std::chrono::milliseconds lock{15 * 60 * 1000};
  /// So many pairs of a place and an address are remembered.
  std::size_t most_remembered = 100'000;
  /// A login that was checked right is remembered, since the game sends it with every request,
  /// until it has served no request for a while; so many of them at most.
  std::chrono::milliseconds remembered_for{5 * 60 * 1000};
  std::size_t most_logins_remembered = 10'000;
};

/// Thrown where a password would be hashed on a thread that does not hold a turn at the gate for
/// it: the request is to queue for a turn and then run again from the start, which it can, since
/// nothing is changed before its login is checked.
struct needs_a_turn {};

/// Lets only a few hashings run at once, since each takes much memory, on threads of its own. The
/// requests that wait for one are kept in a queue and cost no thread; one more thread sends away
/// those whose time is up, however long the turns take. The places that wait take their turns in
/// order, and one that waits less than another, or as little but was let in less lately, may take
/// its room in the queue. So a flood from a few places cannot shut out the others; one from many
/// places that each wait one can, until every one of them has had a turn in the last minute.
class hashing_gate {
 public:
  /// What waits for a turn. It is called once: with true on one of the gate's threads when its
  /// turn has come, or with false on any thread when it is sent away, after a short wait at most.
  using waiter = std::function<void(bool let_in)>;

  explicit hashing_gate(const login_limits& limits);
  /// Sends away those that still wait, and waits for the hashings under way.
  ~hashing_gate();

  /// Never waits itself: `then` is queued for a turn of `place`, or sent away at once.
  void queue(std::string_view place, waiter then);
  /// Runs `work`, which hashes a password, on a thread that holds a turn. Throws `needs_a_turn` on
  /// any other.
  auto run(auto work) {
    if (!holds_a_turn()) throw needs_a_turn{};
    ++hashings_;
    return work();
  }
  /// How many hashings it has let run.
  std::uint64_t hashings() const { return hashings_; }

 private:
  using clock = std::chrono::steady_clock;
  struct ticket {
    std::string place;
    waiter then;
    clock::time_point until;
  };
  /// Those who wait, the first first, which is also the first whose time runs out.
  using queue_of = std::list<ticket>;
  /// The same, by place.
  using lines = std::map<std::string, std::deque<queue_of::iterator>, std::less<>>;
  /// When a place was last let in, remembered for a while.
  struct admission {
    clock::time_point at, until;
  };

  bool holds_a_turn() const;
  void serve();
  void keep_time();
  void take(waiter then) const;
  static void send_away(std::vector<waiter> gone);
  waiter next_turn();
  bool send_away_for(std::string_view place, std::size_t would_wait, std::vector<waiter>& gone);
  void send_away_the_late(std::vector<waiter>& gone);
  /// Sends away those whose time is up, outside the lock; whether there were any.
  bool sent_away_the_late(std::unique_lock<std::mutex>& lock);
  void forget(queue_of::iterator which);
  void admit(const std::string& place);
  clock::time_point admitted(const std::string& place) const;

  const login_limits& limits_;
  std::mutex turn_;
  std::condition_variable called_, timed_;
  bool stopping_ = false;
  int running_ = 0;
  queue_of waiting_;
  lines lines_;
  std::string last_served_;
  std::map<std::string, admission> admissions_;
  std::atomic<std::uint64_t> hashings_ = 0;
  std::vector<std::thread> threads_;
};

/// Counts the wrong logins of each place for each address, so that guessing is slow.
class guess_throttle {
 public:
  using clock = std::chrono::steady_clock;

  explicit guess_throttle(const login_limits& limits) : limits_(limits) {}

  /// Counts a guess of `place` at the login of `username` before it is checked, so that guesses
  /// sent at once count all the same. False, and nothing counted, while that place is barred.
  bool guess(std::string_view place, std::string_view username);
  /// A right guess clears the count, and one that could not be checked is not counted after all.
  void right(std::string_view place, std::string_view username);
  void unchecked(std::string_view place, std::string_view username);

 private:
  struct tally {
    int wrong = 0;
    clock::time_point until;  ///< Of the lock, or of the memory of the last wrong login.
  };
  static std::string key(std::string_view place, std::string_view username);

  const login_limits& limits_;
  std::mutex turn_;
  std::map<std::string, tally> tallies_;
};

/// Remembers for a short while the logins that were just checked right, so that a game, which sends
/// its login with every request, needs a check only now and then. It keeps no password, only hashes
/// under a key that is made at start and never leaves the memory of the process.
class login_memory {
 public:
  using clock = std::chrono::steady_clock;

  explicit login_memory(const login_limits& limits);

  /// Whether `pw` was found right for `username` against the same `verifier` (so a password that
  /// the operator has changed since is not taken for right), and was last known a short while ago
  /// at most.
  bool knows(std::string_view username, std::string_view pw, std::string_view verifier);
  void remember(std::string_view username, std::string_view pw, std::string_view verifier);

 private:
  using digest = std::array<unsigned char, 32>;
  struct memory {
    digest login;
    clock::time_point until;
  };
  digest of(std::initializer_list<std::string_view> parts) const;

  const login_limits& limits_;
  std::array<unsigned char, 32> key_;
  std::mutex turn_;
  std::map<digest, memory> logins_;  ///< By the hash of the username alone.
};

}  // namespace annals::server
