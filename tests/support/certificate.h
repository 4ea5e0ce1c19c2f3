#pragma once

#include <cstdlib>
#include <stdexcept>

#include "platform/core/text.h"
#include "server/listener.h"

namespace annals::server {

/// A new certificate for loopback, made the way that ./play makes it.
inline credentials make_certificate(const std::filesystem::path& folder) {
  const std::string command =
      platform::cat(R"(bash -c 'source "$0" && make_certificate "$1"' ')", ANNALS_SOURCE,
                    "/tools/local_server.sh' '", folder.string(), "'");
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
  return {folder / "cert.pem", folder / "key.pem"};
}

}  // namespace annals::server
