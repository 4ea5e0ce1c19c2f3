#include "server/scripts.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "tables/dns.h"

namespace annals::server {
namespace {

using platform::cat;

std::string members(const holdings& wallet) {
  return cat(R"("fish":)", wallet.fish, R"(,"drug0":)", wallet.drugs[0], R"(,"drug1":)",
             wallet.drugs[1]);
}

int index_below(int count, std::optional<int> index) {
  if (!index || *index < 0 || *index >= count) throw malformed("there is no such good or drug");
  return *index;
}

int drug_asked_for(const std::string& data) try {
  const protocol::numbers dose(data);
  if (dose["n0"] < protocol::for_the_player) throw malformed("there is no such person");
  return index_below(protocol::drug_count, dose["n1"]);
} catch (const platform::json::error&) {
  throw malformed("the data is not an object with the integers n0 and n1");
}

std::string getv1(ledger& books, const postform& form) {
  return cat("{", members(books.wallet(books.identify(form))), "}");
}

std::string buydrug(ledger& books, const postform& form) {
  const int good = index_below(dns::shop.size(), platform::parse_int(form.data));
  const auto [granted, left] = books.buy(books.identify(form), good);
  return cat("{", members(left), R"(,"tag":)", good, R"(,"c":)", granted ? 1 : 0, "}");
}

std::string useitemv(ledger& books, const postform& form) {
  const int drug = drug_asked_for(form.data);
  const auto [granted, left] = books.use(books.identify(form), drug);
  return cat(R"({"c0":)", granted ? 1 : 0, R"(,"c1":)", left.drugs[drug], "}");
}

std::string signup(ledger& books, const postform& form) {
  if (!protocol::is_address(form.username) || form.pw.empty() || !books.open_account(form)) {
    throw wrong_login{};
  }
  return cat(protocol::done);
}

std::string signin(ledger& books, const postform& form) {
  if (!form.has_login()) throw wrong_login{};
  return getv1(books, form);
}

std::string deleteaccount(ledger& books, const postform& form) {
  const customer who = books.identify(form);
  if (!who.account) throw wrong_login{};
  books.close_account(*who.account);
  return cat(protocol::done);
}

/// The reply is the same whether or not the address has an account.
std::string changepw(ledger& books, const postform& form) {
  if (form.data.empty() || form.data.size() > protocol::longest_address) {
    throw malformed("the address is empty or too long");
  }
  books.identify(form);
  books.note_reset(form.data);
  return cat(protocol::done);
}

std::string geterr(ledger& books, const postform& form) {
  books.identify(form);
  books.note_report(form);
  return cat(protocol::done);
}

struct script {
  std::string_view name;
  std::string (*run)(ledger&, const postform&);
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

const script* script_at(std::string_view path) {
  if (!path.starts_with(protocol::folder)) return nullptr;
  const script* found =
      std::ranges::find(scripts, path.substr(protocol::folder.size()), &script::name);
  return found == std::end(scripts) ? nullptr : found;
}

}  // namespace

answer run_script(ledger& books, std::string_view path, std::string_view body) {
  const script* asked = script_at(path);
  if (!asked) return {status::not_found, "there is no such script"};
  try {
    return {status::ok, asked->run(books, postform::parse(body))};
  } catch (const wrong_login&) {
    return {status::ok, cat(asked->to_a_wrong_login)};
  } catch (const malformed& why) {
    return {status::bad_request, why.what()};
  } catch (const std::exception& fault) {
    platform::log(cat(asked->name, " failed: ", platform::describe(fault)));
    return {status::fault, "the server failed"};
  }
}

}  // namespace annals::server
