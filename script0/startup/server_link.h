#pragma once

#include <string>

namespace annals {

/// All that the loader and the saver want of the game server. As it stands there is no server.
class server_link {
 public:
  virtual ~server_link() = default;

  /// Sends an error report, silently.
  virtual void posterr(const std::string& /*report*/) {}
  /// Asks for the wallet, silently.
  virtual void getv1() {}
};

}  // namespace annals
