/*
 * Finds the script that a path names, runs it on the parsed form, and turns its result or its
 * exception into a status and a text. The first attempt runs on the calling thread. If it ends in
 * `needs_a_turn`, the request is queued with the ledger and later runs again from the parsing on.
 * A script must therefore change nothing before the ledger can throw that, and those that read
 * `data` check it before they turn to the ledger.
 */
#include "server/scripts.h"

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <set>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "server/plain_text.h"
#include "tables/dns.h"

namespace annals::server {
namespace {

using platform::cat;

// Leaves out the braces, so that `buydrug` can add members of its own to the same object.
std::string members(const holdings& wallet) {
  return cat(R"("fish":)", wallet.fish, R"(,"drug0":)", wallet.drugs[0], R"(,"drug1":)",
             wallet.drugs[1]);
}

// A missing, a negative and a too large index end in the same error; with a count of 3, the
// indexes 0 to 2 pass.
int index_below(int count, std::optional<int> index) {
  if (!index || *index < 0 || *index >= count) throw malformed("there is no such good or drug");
  return *index;
}

/// A good's number, written as the game writes it: no sign, no leading zero.
std::optional<int> plain_number(const std::string& data) {
  // "0" passes and "07" does not.
  if (data.size() > 1 && data.front() == '0') return std::nullopt;
  // This holds for an empty text too, which then goes on to `parse_int`.
  if (!std::ranges::all_of(data, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return platform::parse_int(data);
}

int drug_asked_for(const std::string& data) try {
  std::set<std::string, std::less<>> names;
  platform::json::reader json;
  // The names are walked before the numbers are read, so that {"n0":0,"n0":1,"n1":0} is refused as
  // a repetition and neither n0 is picked.
  json.parse(data).each_member([&names](std::string_view name, platform::json::value) {
    if (name != "n0" && name != "n1") throw malformed("a member of the data is unknown");
    if (!names.emplace(name).second) throw malformed("a member of the data is repeated");
  });
  const protocol::numbers dose(data);
  if (dose["n0"] < protocol::for_the_player) throw malformed("there is no such person");
  return index_below(protocol::drug_count, dose["n1"]);
} catch (const platform::json::error&) {
  throw malformed("the data is not an object with the integers n0 and n1");
}

/// What a script is given: the form, and the address of the network that it came from.
struct request {
  // A request owns nothing: the ledger, the form and the text behind `place` must outlive the run
  // of the script.
  ledger& books;
  const postform& form;
  std::string_view place;

  customer identify() const { return books.identify(form, place); }
};

std::string getv1(const request& asked) {
  return cat("{", members(asked.books.wallet(asked.identify())), "}");
}

std::string buydrug(const request& asked) {
  // A bad number throws here, before the customer is identified or anything is bought.
  const int good = index_below(dns::shop.size(), plain_number(asked.form.data));
  const auto [granted, left] = asked.books.buy(asked.identify(), good);
  // A refused purchase is still a normal reply, with "c" at 0 and the holdings as the ledger gives
  // them.
  return cat("{", members(left), R"(,"tag":)", good, R"(,"c":)", granted ? 1 : 0, "}");
}

std::string useitemv(const request& asked) {
  const int drug = drug_asked_for(asked.form.data);
  const auto [granted, left] = asked.books.use(asked.identify(), drug);
  // Tells what is left of the drug that was asked for, not of both.
  return cat(R"({"c0":)", granted ? 1 : 0, R"(,"c1":)", left.drugs[drug], "}");
}

std::string signup(const request& asked) {
  const postform& form = asked.form;
  // The tests run from left to right, so the ledger is asked to open an account only for a
  // well-formed address with a password. All three failures give the same reply.
  if (!protocol::is_address(form.username) || form.pw.empty() ||
      !asked.books.open_account(form, asked.place)) {
    throw wrong_login{};
  }
  return cat(protocol::done);
}

std::string signin(const request& asked) {
  // Without this, a form that carries just the install's id would go on to `getv1`.
  if (!asked.form.has_login()) throw wrong_login{};
  return getv1(asked);
}

std::string deleteaccount(const request& asked) {
  const customer who = asked.identify();
  // A customer may come without an account, and then there is none to close.
  if (!who.account) throw wrong_login{};
  asked.books.close_account(*who.account);
  return cat(protocol::done);
}

/// The reply is the same whether or not the address has an account.
std::string changepw(const request& asked) {
  const std::string& address = asked.form.data;
  if (address.empty() || address.size() > protocol::longest_address) {
    throw malformed("the address is empty or too long");
  }
  // Called for what it may throw; the customer is not needed. It comes before the note, so a
  // refused login leaves none.
  asked.identify();
  asked.books.note_reset(address, asked.place);
  return cat(protocol::done);
}

std::string geterr(const request& asked) {
  asked.identify();
  asked.books.note_report(asked.form, asked.place);
  return cat(protocol::done);
}

struct script {
  std::string_view name;
  std::string (*run)(const request&);
  // The reply when the script throws `wrong_login`; rows of the table that name none keep this
  // one.
  std::string_view to_a_wrong_login = protocol::login_lost;
};

constexpr script scripts[] = {
    {protocol::getv1, getv1},
    {protocol::buydrug, buydrug},
    {protocol::useitemv, useitemv},
    {protocol::signup, signup, protocol::signup_refused},
    {protocol::signin, signin, protocol::signin_refused},
    {protocol::deleteaccount, deleteaccount},
    {protocol::changepw, changepw},
    {protocol::geterr, geterr},
};

const answer too_busy{status::busy, "the server is busy; try again soon"};

/// The answer, or none when a password must be checked first on a thread that holds a turn for it.
/// Nothing has changed then, so the request can run again from the start when it has its turn.
std::optional<answer> attempt(ledger& books, const script& asked, std::string_view body,
                              std::string_view place) {
  try {
    // The parsed form is a temporary that lives until `run` has returned, as long as the request
    // that refers to it.
    return answer{status::ok, asked.run({books, postform::parse(body), place})};
  } catch (const needs_a_turn&) {
    return std::nullopt;
  } catch (const wrong_login&) {
    // A refused login is a reply of the protocol, so the status stays 200 and the text alone tells
    // of it.
    return answer{status::ok, cat(asked.to_a_wrong_login)};
  } catch (const malformed& why) {
    return answer{status::bad_request, why.what()};
  } catch (const busy&) {
    return too_busy;
  } catch (const std::exception& fault) {
    // What went wrong goes to the log, with its control characters escaped, while the client gets
    // a fixed text. This handler has to stay last, since `malformed` is a std::exception too and
    // would end up as a fault.
    platform::log(escaped_controls(cat(asked.name, " failed: ", platform::describe(fault))));
    return answer{status::fault, "the server failed"};
  }
}

// Takes the folder off and compares the rest exactly. The result points into a static table, so it
// can be kept while a request waits, unlike the view of the path.
const script* script_at(std::string_view path) {
  if (!path.starts_with(protocol::folder)) return nullptr;
  const script* found =
      std::ranges::find(scripts, path.substr(protocol::folder.size()), &script::name);
  return found == std::end(scripts) ? nullptr : found;
}

}  // namespace

void run_script(ledger& books, std::string_view path, std::string body, std::string place,
                answering done) {
  const script* asked = script_at(path);
  if (!asked) return done({status::not_found, "there is no such script"});
  if (const auto given = attempt(books, *asked, body, place)) return done(*given);
  // Again from the start when its turn comes, which holds no thread while it waits.
  books.queue_for_a_check(
      place, [&books, asked, body = std::move(body), place, done = std::move(done)](bool let_in) {
        // A second `needs_a_turn` gives no answer and is reported as busy, so a request is queued
        // at most once. The ledger is captured by reference and must outlive the queue; body,
        // place and callback belong to the lambda.
        done(let_in ? attempt(books, *asked, body, place).value_or(too_busy) : too_busy);
      });
}

answer run_script(ledger& books, std::string_view path, std::string_view body,
                  std::string_view place) {
  // Shared with the thread that may answer, which may still hold it once this has returned.
  const auto given = std::make_shared<std::promise<answer>>();
  std::future<answer> told = given->get_future();
  // `set_value` throws when called twice, so this relies on `done` being called once.
  run_script(books, path, std::string(body), std::string(place),
             [given](const answer& it) { given->set_value(it); });
  // Blocks the calling thread until the answer is there, also while the request waits for its
  // turn.
  return told.get();
}

}  // namespace annals::server
