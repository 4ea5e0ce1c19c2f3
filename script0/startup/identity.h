#pragma once

#include <string>

#include "platform/core/preferences.h"

namespace annals {

/// Who is playing: the id of this install and the login, as the preference store holds them.
class identity {
 public:
  explicit identity(platform::preferences& store);

  /// Also the key that scrambles the saves. Empty until the first run has made it, and while the
  /// stored one cannot be that key.
  const std::string& uuid() const { return uuid_; }
  /// Makes the id and writes it to the disk. Throws, and stays without one, when it cannot.
  void make_uuid();

  /// Writes `username` and `pw` to the disk.
  void store_login();

  std::string username;  ///< An e-mail address; empty when signed out.
  std::string pw;        ///< The hash of the password.

 private:
  platform::preferences& store_;
  std::string uuid_;
};

}  // namespace annals
