#pragma once

#include <functional>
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

/// Is given the answer to a request, once.
using answering = std::function<void(const answer&)>;

/// Runs the script at a path such as "/kvd/getv1.php" on a URL-encoded form that came from `place`,
/// an address of the network, and hands `done` the answer: on this thread, or, when a password
/// must be checked first, on one of the threads that check them, once its turn has come. Whatever
/// does not end in `ok` changes nothing.
void run_script(ledger& books, std::string_view path, std::string body, std::string place,
                answering done);
/// The same, waiting for the answer.
answer run_script(ledger& books, std::string_view path, std::string_view body,
                  std::string_view place = {});

}  // namespace annals::server
