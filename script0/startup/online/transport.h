#pragma once

#include <string>
#include <string_view>

#include "platform/core/application.h"
#include "platform/core/http.h"
#include "platform/core/random.h"
#include "platform/core/task.h"
#include "tables/protocol.h"

namespace annals {

class online_services;

/// The way to the server. Hosts are written "name" or "name:port".
struct connection {
  platform::http_client& http;
  platform::device device = platform::device::other;
  std::string server;    ///< Spoken to over TLS. Without one the network counts as unreachable.
  std::string fallback;  ///< Spoken to in plain HTTP, for the rest of the run, once TLS has failed.
};

/// Posts forms to the server's scripts, and sorts the replies before any handler sees them.
class transport {
 public:
  /// Throws when a host is malformed.
  transport(online_services& o, const connection& way);

  /// A request that holds the world still behind the wait icon. The action `func` gets the answer;
  /// when none comes, for whatever reason, `funcwrong` runs instead.
  platform::task getpost(std::string_view url0, std::string func, std::string funcwrong = "",
                         std::string data = "");
  /// The same in the background.
  platform::task getpostnowait(std::string_view url0, std::string func, std::string funcwrong = "",
                               std::string data = "");
  /// Sends an error report, and forgets about it.
  void posterr(std::string text);

  /// Whether the server may be reached. When not, nothing can be waited for: the icon is hidden.
  bool checknet();
  void showwaiticon();
  void diswaiticon();

 private:
  struct request;

  platform::task send(request call);
  platform::form postform(const request& call) const;
  void failed(const request& call, const std::string& err);
  void getpost1(const request& call, const std::string& reply);
  void give_up(const request& call, const std::string& tip);
  void report(const request& call, const std::string& text);
  platform::task waitdiswaiticon();

  online_services& o_;
  platform::http_client& http_;
  platform::device device_;
  std::string myurl_, myurl1_;  ///< The base in use and the fallback; empty when there is none.
  /// Its own, so that a request never changes the history that a seed gives.
  platform::random_source cache_breaker_{platform::fresh_seed()};
};

}  // namespace annals
