#pragma once

#include <memory>
#include <string>

#include "platform/core/http.h"

namespace platform {

/// The real network. It verifies every certificate, follows no redirect, and gives up on a reply
/// that is too long to be an answer. It lives inside the window's event loop: make it after the
/// window. Requests that are in flight when it is destroyed never complete.
class network final : public http_client {
 public:
  /// Trusts the certificates of `ca_file`, if one is named, beside the system's own. Throws when
  /// that file holds none.
  explicit network(const std::string& ca_file = "");
  ~network() override;

  bool reachable() const override;
  void post(const std::string& url, const form& fields, int timeout_seconds,
            std::function<void(http_reply)> done) override;

 private:
  struct state;
  std::unique_ptr<state> state_;
};

}  // namespace platform
