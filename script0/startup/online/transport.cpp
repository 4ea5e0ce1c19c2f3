/*
 * Carries every request to the server as one coroutine, `send`, which posts a form, looks for the
 * reply once a frame and then passes it to `failed` or `getpost1`. These turn the outcome into an
 * action: `func` with the reply, or `funcwrong`. Requests from `getpost` hold the days and show
 * the wait icon meanwhile, those from `getpostnowait` do not. The base URL is shared state: once
 * `failed` has switched it to the fallback, later requests use that too. Faults are posted as
 * background reports, which raise no reports of their own.
 */
#include "startup/online/transport.h"

#include <charconv>
#include <memory>
#include <optional>
#include <regex>

#include "platform/core/log.h"
#include "startup/identity.h"
#include "startup/online/online_services.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using platform::cat;

// A request behind the wait icon gets the shorter limit, as the world stands still for it.
constexpr int waiting_timeout = 6, silent_timeout = 10;  ///< In seconds.
constexpr float longest_wait_icon = 120;

bool mentions(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

/// The URL that a script's name is appended to; empty without a host.
std::string base_url(std::string_view scheme, const std::string& host, int usual_port) {
  constexpr std::size_t longest_host = 260;
  // No host is not an error: `checknet` treats an empty base as no network.
  if (host.empty()) return "";
  std::smatch parts;
  const std::regex shape(R"(([\w.-]+|\[[0-9a-fA-F:.]+\])(?::(\d{1,5}))?)");
  // The length is tested first, so the pattern is never run on an overlong string.
  if (host.size() <= longest_host && std::regex_match(host, parts, shape)) {
    const int port = parts[2].matched ? std::stoi(parts[2]) : usual_port;
    if (port <= protocol::last_port) {
      return cat(scheme, "://", parts[1].str(), ":", port, protocol::folder);
    }
  }
  throw std::runtime_error(cat("\"", host, "\" is not of the form HOST or HOST:PORT"));
}

bool is_loopback(std::string_view base) {
  // The colon ends the host name, and `base_url` writes a port into each base, so
  // "//localhost.name:80" does not match.
  return mentions(base, "//127.0.0.1:") || mentions(base, "//localhost:") ||
         mentions(base, "//[::1]:");
}

std::string decimal(float fraction) {
  // Enough for any finite float in fixed notation. `std::to_chars` writes no terminating zero, so
  // the string is built from the pointer to the end that it returns.
  char digits[64];
  return {digits, std::to_chars(digits, std::end(digits), fraction, std::chars_format::fixed).ptr};
}

std::string plan_of(platform::device device) {
  switch (device) {
    case platform::device::android: return "android";
    case platform::device::iphone: return "ios";
    default: return "pc";
  }
}

}  // namespace

struct transport::request {
  bool is_report() const { return url0 == protocol::geterr; }
  bool tries_a_login() const { return url0 == protocol::signup || url0 == protocol::signin; }

  std::string url0, func, funcwrong, data;
  bool nowait;

  // Filled in when it is sent.
  std::string url;
  // The login as it was at sending. `getpost1` compares it with the one in force when the reply
  // comes.
  std::string username, pw;
  /// It took along a login that another request is trying, so its verdict on that does not count.
  bool borrowed_login = false;
};

transport::transport(online_services& o, const connection& way)
    : o_(o),
      http_(way.http),
      device_(way.device),
      myurl_(base_url("https", way.server, protocol::https_port)),
      myurl1_(base_url("http", way.fallback, protocol::http_port)) {}

platform::task transport::getpost(std::string_view url0, std::string func, std::string funcwrong,
                                  std::string data) {
  return send({cat(url0), std::move(func), std::move(funcwrong), std::move(data), false});
}

platform::task transport::getpostnowait(std::string_view url0, std::string func,
                                        std::string funcwrong, std::string data) {
  return send({cat(url0), std::move(func), std::move(funcwrong), std::move(data), true});
}

void transport::posterr(std::string text) {
  o_.tasks.start(getpostnowait(protocol::geterr, "", "", std::move(text)));
}

bool transport::checknet() {
  // A server on this machine is in reach without any network.
  if (!myurl_.empty() && (is_loopback(myurl_) || http_.reachable())) return true;
  diswaiticon();
  return false;
}

void transport::showwaiticon() {
  // Another flag than `days.onloop`, which the saver closes and opens. `diswaiticon` sets this one
  // back.
  o_.w.days.onloop1 = false;
  o_.screen().show_wait_icon(true);
  o_.tasks.start(waitdiswaiticon());
}

void transport::diswaiticon() {
  o_.w.days.onloop1 = true;
  o_.screen().show_wait_icon(false);
}

/// However a request ends, the world does not stand still for good.
platform::task transport::waitdiswaiticon() {
  co_await platform::seconds(longest_wait_icon);
  diswaiticon();
}

platform::task transport::send(request call) {
  if (!checknet()) {
    // Not even sent, but the caller still hears of it through `funcwrong`, and without a tip from
    // here.
    give_up(call, "");
    co_return;
  }
  // The random number makes each URL a new one, as in "?v=0.3712", so that no cache answers in the
  // server's place.
  call.url = cat(myurl_, call.url0, "?v=", decimal(cache_breaker_.value()));
  call.username = o_.me.username;
  call.pw = o_.me.pw;
  // A wallet request sent while a sign-in is pending carries the typed login. Refusing it is for
  // the sign-in's own reply to do, so it must not sign the player out.
  call.borrowed_login = o_.login.on_trial() && !call.tries_a_login();

  o_.screen().showerr(call.url);
  if (!call.nowait) showwaiticon();
  // Shared, because the reply may come after this task has been dropped.
  const auto arrived = std::make_shared<std::optional<platform::http_reply>>();
  http_.post(call.url, postform(call), call.nowait ? silent_timeout : waiting_timeout,
             [arrived](platform::http_reply reply) { *arrived = std::move(reply); });
  while (!*arrived) co_await platform::frame();
  // The icon goes before the reply is handled, because a handler may start a request of its own
  // that shows it again, as `wallet::unreadable` does.
  if (!call.nowait) diswaiticon();

  const platform::http_reply& reply = **arrived;
  if (!reply.error.empty()) {
    o_.screen().showerr(reply.error);
    failed(call, reply.error);
    co_return;
  }
  try {
    // The handler runs inside this call, so an exception that leaves it also ends up in the report
    // below.
    getpost1(call, reply.body);
  } catch (const std::exception& fault) {
    platform::note_swallowed(call.url0, fault);
    report(call, "post1_" + platform::describe(fault));
  }
}

platform::form transport::postform(const request& call) const {
  // The login comes from the request and not from `o_.me`, so that what was sent is what
  // `getpost1` later compares.
  platform::form fields{{"uuid", o_.me.uuid()},
                        {"username", call.username},
                        {"pw", call.pw},
                        {"version", cat(platform::version())},
                        {"plan", plan_of(device_)}};
  if (!call.data.empty()) {
    fields.emplace_back("data", call.is_report() ? protocol::fit_for_report(call.data) : call.data);
  }
  return fields;
}

void transport::failed(const request& call, const std::string& err) {
  // The switch goes one way and happens once: afterwards both bases are equal and this is false,
  // so a failing fallback cannot make `failed` send the same request for ever.
  const bool switches =
      !myurl1_.empty() && myurl_ != myurl1_ && (mentions(err, "SSL") || mentions(err, "Unknown"));
  if (switches) myurl_ = myurl1_;
  // A report may cause the switch, but it is neither sent again nor reported.
  if (call.is_report()) return;

  // Giving up comes first, so that the report is not sent under a login that has just failed.
  if (!switches) {
    give_up(call, dns::af["helpneterror"] + (call.nowait ? "" : dns::af["helpneterror2"] + err));
  }
  if (!mentions(err, "timeout")) report(call, call.url + err);
  // `give_up` was skipped for this call, so neither of its actions has run yet; the second attempt
  // will run one. `send` fills in the URL and the login afresh.
  if (switches) o_.tasks.start(send(call));
}

/// Sorts a reply: a lost login, an error page, or an answer for the handler.
void transport::getpost1(const request& call, const std::string& reply) {
  // Only a longer text that begins with "22" means a lost login. A bare "22" goes on to the
  // handler like any other answer.
  if (reply.size() > 2 && reply.starts_with("22")) {
    // The player may have signed in or out since the request left. A verdict on the former login
    // then changes nothing, though `funcwrong` still runs.
    const bool still_in_force = call.username == o_.me.username && call.pw == o_.me.pw;
    if (still_in_force && !call.borrowed_login) o_.login.login_lost();
    give_up(call, "");
  } else if (reply.empty() || mentions(reply, "html")) {
    // A background request fails without a tip, since the player did not see it start.
    give_up(call, call.nowait ? "" : dns::af["helpneterror"] + dns::af["helpneterror4"]);
    if (!mentions(reply, "timeout")) report(call, "post1_" + reply);
  } else {
    o_.actions.run({call.func, reply});
  }
}

void transport::give_up(const request& call, const std::string& tip) {
  if (!tip.empty()) o_.screen().showtip(tip);
  o_.actions.run({call.funcwrong});
}

/// What goes wrong with a report is not reported: that would never end.
void transport::report(const request& call, const std::string& text) {
  if (!call.is_report()) posterr(text);
}

}  // namespace annals
