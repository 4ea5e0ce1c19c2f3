#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/ledger.h"

namespace annals::server {

/// The PEM files with which a server proves who it is.
struct credentials {
  std::string certificate, key;
};

/// Serves the scripts on one port, from threads of its own, for as long as it lives.
class listener {
 public:
  /// Speaks HTTPS, or plain HTTP without `tls`. Port 0 is any free one. Throws when it cannot.
  listener(ledger& books, const std::string& address, int port,
           const std::optional<credentials>& tls);
  /// Lets the requests that are under way finish.
  ~listener();

  int port() const { return port_; }

 private:
  class http_server;

  std::unique_ptr<http_server> http_;
  int port_;
  std::thread accepting_;
};

}  // namespace annals::server
