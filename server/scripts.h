#pragma once

#include <string>
#include <string_view>

#include "server/ledger.h"

namespace annals::server {

struct answer {
  int status;  ///< Of HTTP.
  std::string text;
};

namespace status {
inline constexpr int ok = 200, bad_request = 400, not_found = 404, wrong_method = 405, fault = 500,
                     busy = 503;
}  // namespace status

/// Runs the script at a path such as "/kvd/getv1.php" on a URL-encoded form that came from `place`,
/// an address of the network. Whatever does not end in `ok` changes nothing.
answer run_script(ledger& books, std::string_view path, std::string_view body,
                  std::string_view place = {});

}  // namespace annals::server
