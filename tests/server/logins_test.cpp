#include "server/logins.h"

#include <gtest/gtest.h>

#include "platform/core/text.h"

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

TEST(guess_throttle, keeps_a_lock_however_many_logins_could_not_be_checked) {
  // Such logins for ever new addresses, from other places, must not fill its memory with what
  // lasts longer than the lock, which it would then forget first.
  const login_limits limits{.wrong_logins = 2, .most_remembered = 8};
  guess_throttle guesses(limits);
  for (int n = 0; n < 2; ++n) ASSERT_TRUE(guesses.guess("127.0.0.2", "lian@example.org"));
  for (int n = 0; n < 100; ++n) {
    const std::string someone = platform::cat("x", n, "@example.org");
    ASSERT_TRUE(guesses.guess(platform::cat("127.0.1.", n % 8), someone));
    guesses.unchecked(platform::cat("127.0.1.", n % 8), someone);
  }
  EXPECT_FALSE(guesses.guess("127.0.0.2", "lian@example.org"));
}

}  // namespace
}  // namespace annals::server
