#include "server/logins.h"

#include <gtest/gtest.h>

namespace annals::server {
namespace {

TEST(guess_throttle, counts_no_guess_that_the_server_was_too_busy_to_check) {
  // Else a flood that keeps the checks busy would bar the owners who share its place.
  const login_limits limits{.wrong_logins = 2};
  guess_throttle guesses(limits);
  for (int n = 0; n < 5; ++n) {
    ASSERT_TRUE(guesses.guess("127.0.0.2", "lian@example.org"));
    guesses.unchecked("127.0.0.2", "lian@example.org");
  }
  EXPECT_TRUE(guesses.guess("127.0.0.2", "lian@example.org"));
  EXPECT_TRUE(guesses.guess("127.0.0.2", "lian@example.org"));
  EXPECT_FALSE(guesses.guess("127.0.0.2", "lian@example.org"));
}

}  // namespace
}  // namespace annals::server
