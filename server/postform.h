#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace annals::server {

/// A request that does not keep to the protocol. The message quotes nothing of it.
struct malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The fields of a request. All but the install's id may be empty.
struct postform {
  /// Reads a URL-encoded body, strictly. Throws `malformed`.
  static postform parse(std::string_view body);

  bool has_login() const { return !username.empty() || !pw.empty(); }

  std::string uuid, username, pw, version, plan, data;
};

}  // namespace annals::server
