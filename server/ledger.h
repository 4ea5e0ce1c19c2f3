#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/database.h"
#include "server/logins.h"
#include "server/postform.h"
#include "server/quota.h"
#include "tables/protocol.h"
#include "tables/table.h"

namespace annals::server {

/// Thrown for a login that is not, or is no longer, an account's.
struct wrong_login {};

struct holdings {
  int fish = 0;
  table<int, protocol::drug_count> drugs{};
};

/// How many wallets strangers may make the server keep: every install that buys has one, and
/// anybody can make up installs.
struct wallet_limits {
  /// New wallets for one place (an address of the network) in each period.
  int new_ones = 100;
  std::chrono::milliseconds period{60 * 60 * 1000};
  /// So many places are remembered.
  std::size_t most_places = 100'000;
};

/// How many notes for the operator one place may leave. Anybody may ask for a new password for any
/// address, or send an error report, and only so many of the newest notes are kept; so a place has
/// only so many of its own kept, and cannot push out what players leave.
struct note_limits {
  /// Notes of each kind kept for one place (an address of the network) in each period. Those beyond
  /// are answered as ever, and not kept.
  int of_each_kind = 10;
  std::chrono::milliseconds period{24 * 60 * 60 * 1000};
  /// So many places are remembered.
  std::size_t most_places = 100'000;
};

/// Whose wallet is meant: an account's when a login was checked, and else an install's. And where
/// the request came from.
struct customer {
  std::string uuid;
  std::optional<std::int64_t> account;
  std::string place;
};

/// All that the server remembers. Each operation is one transaction, and any thread may call it.
class ledger {
 public:
  /// Of error reports and of reset requests, only so many of the newest are kept.
  static constexpr int most_notes = 1000;

  /// Keeps its database in `folder`, which it creates when it is missing.
  ledger(const std::filesystem::path& folder, int starting_fish, const login_limits& limits = {},
         const wallet_limits& wallets = {}, const note_limits& notes = {});

  /// Checks the form's login, if it has one, as sent from `place` (an address of the network).
  /// Throws `wrong_login`, `busy` when that place is barred from the login for a while, and
  /// `needs_a_turn` when the password must be checked on a thread that holds no turn for it.
  customer identify(const postform& form, std::string_view place = {});
  /// Queues a request that needed a turn for a password check (`hashing_gate::queue`).
  void queue_for_a_check(std::string_view place, hashing_gate::waiter then) {
    hashing_.queue(place, std::move(then));
  }

  /// The outcome of a purchase or of a use, and the wallet after it.
  struct receipt {
    bool granted;
    holdings left;
  };
  holdings wallet(const customer& who);
  /// Throws `busy` when they would make a new wallet for a place that has made its new wallets.
  receipt buy(const customer& who, int good);
  receipt use(const customer& who, int drug);

  /// Makes an account, which takes over the install's wallet and leaves the install an empty one.
  /// False when the address is taken. Throws `busy` when `place` has made its new wallets, and
  /// `needs_a_turn` as `identify` does, since the password is hashed.
  bool open_account(const postform& form, std::string_view place = {});
  void close_account(std::int64_t account);

  /// Each keeps its note, sent from `place`, unless that place has left its share of that kind.
  void note_reset(const std::string& address, std::string_view place);
  void note_report(const postform& form, std::string_view place);

  /// How many passwords it has hashed, to check a login or to open an account, since it started.
  std::uint64_t hashings() const { return hashing_.hashings(); }

 private:
  std::optional<std::int64_t> checked(const postform& form);
  std::optional<std::int64_t> wallet_id(const customer& who);
  holdings read(std::optional<std::int64_t> wallet);
  receipt exchange(const customer& who, const holdings& change);

  database db_;
  int starting_fish_;
  login_limits limits_;
  quota new_wallets_, resets_, reports_;
  guess_throttle guesses_{limits_};
  login_memory remembered_{limits_};
  /// Checked in place of a verifier when an address has no account, so that it takes as long.
  std::string stand_in_;
  /// Last, so that its threads, which run requests, have ended before anything else goes.
  hashing_gate hashing_{limits_};
};

}  // namespace annals::server
