#include "server/ledger.h"

#include <algorithm>
#include <stdexcept>

#include <sodium.h>

#include "server/plain_text.h"
#include "tables/dns.h"

namespace annals::server {
namespace {

// Account ids are never reused, so a login that was checked cannot come to mean somebody else.
constexpr const char* schema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA foreign_keys = ON;
  PRAGMA secure_delete = ON;
  CREATE TABLE IF NOT EXISTS wallets (
    id    INTEGER PRIMARY KEY,
    uuid  TEXT UNIQUE,  -- NULL once the wallet is an account's
    fish  INTEGER NOT NULL CHECK (fish >= 0),
    drug0 INTEGER NOT NULL DEFAULT 0 CHECK (drug0 >= 0),
    drug1 INTEGER NOT NULL DEFAULT 0 CHECK (drug1 >= 0));
  CREATE TABLE IF NOT EXISTS accounts (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    verifier TEXT NOT NULL,
    wallet   INTEGER NOT NULL UNIQUE REFERENCES wallets ON DELETE CASCADE);
  CREATE TABLE IF NOT EXISTS resets (
    id       INTEGER PRIMARY KEY,
    at       TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS reports (
    id   INTEGER PRIMARY KEY,
    at   TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
    uuid TEXT NOT NULL, version TEXT NOT NULL, plan TEXT NOT NULL, text TEXT NOT NULL);
)";

std::filesystem::path file_in(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "annals.db";
}

/// What is stored of a password's hash: its salted Argon2id.
std::string verifier_of(const std::string& pw) {
  char verifier[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(verifier, pw.data(), pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("there is no memory for hashing a password");
  }
  return verifier;
}

bool verifies(const std::string& verifier, const std::string& pw) {
  return crypto_pwhash_str_verify(verifier.c_str(), pw.data(), pw.size()) == 0;
}

}  // namespace

ledger::ledger(const std::filesystem::path& folder, int starting_fish, const login_limits& limits,
               const wallet_limits& wallets, const note_limits& notes)
    : db_(file_in(folder), schema),
      starting_fish_(starting_fish),
      limits_(limits),
      new_wallets_(wallets.new_ones, wallets.period, wallets.most_places),
      resets_(notes.of_each_kind, notes.period, notes.most_places),
      reports_(notes.of_each_kind, notes.period, notes.most_places) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start the password hashing");
  char unguessable[32];
  randombytes_buf(unguessable, sizeof unguessable);
  stand_in_ = verifier_of(std::string(unguessable, sizeof unguessable));
}

customer ledger::identify(const postform& form, std::string_view place) {
  if (!form.has_login()) return {form.uuid, std::nullopt, std::string(place)};
  if (form.username.empty()) throw wrong_login{};
  // Busy, and not wrong: the game would forget the login of an owner who shares the place.
  if (!guesses_.guess(place, form.username)) throw busy{};
  std::optional<std::int64_t> account;
  try {
    account = checked(form);
  } catch (...) {
    // Not checked after all: it may have to wait for its turn, and is counted again when it has it.
    guesses_.unchecked(place, form.username);
    throw;
  }
  if (!account) throw wrong_login{};
  guesses_.right(place, form.username);
  return {form.uuid, account, std::string(place)};
}

/// The account whose login the form has, if it is right.
std::optional<std::int64_t> ledger::checked(const postform& form) {
  const database::row account = db_.transaction([&] {
    return db_.run("SELECT id, verifier FROM accounts WHERE username = ?", {form.username});
  });
  // The game sends its login with every request, and one that was right a moment ago still is.
  if (account && remembered_.knows(form.username, form.pw, account.columns[1])) {
    return account.number(0);
  }
  // Hashing is slow on purpose, so it is done outside the transaction. An address without an
  // account costs as much, so that the time of the reply does not tell whether it has one.
  const bool right = hashing_.run(
      [&] { return verifies(account ? account.columns[1] : stand_in_, form.pw) && account; });
  if (!right) return std::nullopt;
  remembered_.remember(form.username, form.pw, account.columns[1]);
  return account.number(0);
}

holdings ledger::wallet(const customer& who) {
  return db_.transaction([&] { return read(wallet_id(who)); });
}

ledger::receipt ledger::buy(const customer& who, int good) {
  holdings change{.fish = -dns::shop[good]};
  if (good < protocol::drug_count) change.drugs[good] = 1;
  return exchange(who, change);
}

ledger::receipt ledger::use(const customer& who, int drug) {
  holdings change;
  change.drugs[drug] = -1;
  return exchange(who, change);
}

bool ledger::open_account(const postform& form, std::string_view place) {
  const std::string verifier = hashing_.run([&] { return verifier_of(form.pw); });
  return db_.transaction([&] {
    if (db_.run("SELECT 1 FROM accounts WHERE username = ?", {form.username})) return false;
    std::optional<std::int64_t> wallet = wallet_id({form.uuid});
    if (!new_wallets_.take(place, wallet ? 1 : 2)) throw busy{};
    if (wallet) {
      db_.run("UPDATE wallets SET uuid = NULL WHERE id = ?", {*wallet});
    } else {
      wallet =
          db_.run("INSERT INTO wallets (fish) VALUES (?) RETURNING id", {starting_fish_}).number(0);
    }
    db_.run("INSERT INTO wallets (uuid, fish) VALUES (?, 0)", {form.uuid});
    db_.run("INSERT INTO accounts (username, verifier, wallet) VALUES (?, ?, ?)",
            {form.username, verifier, *wallet});
    return true;
  });
}

void ledger::close_account(std::int64_t account) {
  db_.transaction([&] {
    db_.run("DELETE FROM resets WHERE username = (SELECT username FROM accounts WHERE id = ?)",
            {account});
    return db_.run("DELETE FROM wallets WHERE id = ?", {*wallet_id({.account = account})});
  });
}

/// Anyone may ask for a new password for any address, so asking makes the server forget no login.
/// Only the operator changes a password, and a remembered login no longer matches once he has.
void ledger::note_reset(const std::string& address, std::string_view place) {
  if (!resets_.take(place, 1)) return;
  const std::string stored = escaped_controls(address);
  db_.transaction([&] {
    db_.run("INSERT OR REPLACE INTO resets (username) VALUES (?)", {stored});
    return db_.run(
        "DELETE FROM resets WHERE id IN (SELECT id FROM resets ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {most_notes});
  });
}

void ledger::note_report(const postform& form, std::string_view place) {
  if (!reports_.take(place, 1)) return;
  const std::string text = escaped_controls(protocol::fit_for_report(form.data));
  db_.transaction([&] {
    db_.run("INSERT INTO reports (uuid, version, plan, text) VALUES (?, ?, ?, ?)",
            {form.uuid, form.version, form.plan, text});
    return db_.run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?", {most_notes});
  });
}

/// An install's wallet has no row until it first changes.
std::optional<std::int64_t> ledger::wallet_id(const customer& who) {
  if (who.account) {
    const auto account = db_.run("SELECT wallet FROM accounts WHERE id = ?", {*who.account});
    if (!account) throw wrong_login{};
    return account.number(0);
  }
  const auto found = db_.run("SELECT id FROM wallets WHERE uuid = ?", {who.uuid});
  if (!found) return std::nullopt;
  return found.number(0);
}

holdings ledger::read(std::optional<std::int64_t> wallet) {
  if (!wallet) return {.fish = starting_fish_};
  const auto found = db_.run("SELECT fish, drug0, drug1 FROM wallets WHERE id = ?", {*wallet});
  const auto count = [&found](int column) { return static_cast<int>(found.number(column)); };
  return {count(0), {count(1), count(2)}};
}

/// Adds `change` to a wallet, unless that would take any of its counts below zero.
ledger::receipt ledger::exchange(const customer& who, const holdings& change) {
  return db_.transaction([&] {
    std::optional<std::int64_t> wallet = wallet_id(who);
    if (!wallet) {
      const holdings start = read(wallet);
      if (std::min({start.fish + change.fish, start.drugs[0] + change.drugs[0],
                    start.drugs[1] + change.drugs[1]}) < 0) {
        return receipt{false, start};
      }
      if (!new_wallets_.take(who.place, 1)) throw busy{};
      wallet = db_.run("INSERT INTO wallets (uuid, fish) VALUES (?, ?) RETURNING id",
                       {who.uuid, starting_fish_})
                   .number(0);
    }
    const database::row changed = db_.run(
        "UPDATE wallets SET fish = fish + ?2, drug0 = drug0 + ?3, drug1 = drug1 + ?4 "
        "WHERE id = ?1 AND min(fish + ?2, drug0 + ?3, drug1 + ?4) >= 0 RETURNING id",
        {*wallet, change.fish, change.drugs[0], change.drugs[1]});
    return receipt{static_cast<bool>(changed), read(wallet)};
  });
}

}  // namespace annals::server
