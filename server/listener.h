#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "server/ledger.h"

namespace annals::server {

/// The PEM files with which a server proves who it is.
struct credentials {
  std::string certificate, key;
};

/// What a listener grants its connections. A connection beyond these is closed at once.
struct connection_limits {
  /// Connections open at once. When they are all taken, one of the address that would hold the most
  /// with the new one is closed to make room: the oldest that has had its reply, or else the oldest
  /// that has not yet sent its whole request. None whose request is with the workers is closed.
  int in_all = 512;
  /// Connections open at once from one address (from one /64 network for IPv6).
  int per_address = 16;
  /// Connections that one address may open in a second.
  int opened_per_second = 32;
  /// For the TLS handshake, from the moment of connecting.
  std::chrono::milliseconds handshake{5000};
  /// For the request's headers and body, from the end of the handshake.
  std::chrono::milliseconds request{10000};
  /// Threads to run the scripts. The password checks are made on the ledger's own threads, and
  /// the logins that wait for one hold none, so a few are enough.
  int workers = 4;
};

/// Serves the scripts on one port for as long as it lives. A thread for each core makes the
/// handshakes and waits for whole requests, and only then hands them to the workers, so idle and
/// slow connections cost no worker.
class listener {
 public:
  /// Speaks HTTPS, or plain HTTP without `tls`. Port 0 is any free one. Throws when it cannot.
  listener(ledger& books, const std::string& address, int port,
           const std::optional<credentials>& tls, const connection_limits& limits = {});
  /// Stops, and waits until the requests that the workers took are answered.
  ~listener();

  int port() const;
  /// Takes no more connections and closes those whose requests have not reached the workers.
  void stop();

 private:
  class engine;

  std::unique_ptr<engine> engine_;
};

}  // namespace annals::server
