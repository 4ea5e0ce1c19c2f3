#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "client.h"
#include "platform/core/temp_folder.h"
#include "server/listener.h"
#include "server/scripts.h"

namespace annals::server {
namespace {

using platform::cat;
using namespace std::chrono_literals;
using clock = std::chrono::steady_clock;

const std::string stranger = "uuid=99999999-2222-4333-8444-555555555555";
const std::string untouched = R"({"fish":30,"drug0":0,"drug1":0})";

/// What strangers on loopback do to a server that speaks plain HTTP, so that nothing but the
/// server's own limits is measured.
struct strangers : ::testing::Test {
  explicit strangers(const login_limits& limits = {}, const connection_limits& connections = {})
      : books(folder.path, 30, limits), open(books, "127.0.0.1", 0, std::nullopt, connections) {}

  http_reply send(const std::string& request, const std::string& from = "127.0.0.1",
                  std::chrono::milliseconds patience = 20s) {
    raw_connection line(open.port(), from, patience);
    if (!line.send(request)) return {};
    return line.reply();
  }
  /// What the operator finds in the books.
  std::string first(const char* sql) {
    return database(folder.path / "annals.db", "").run(sql).columns[0];
  }
  std::string wallets() { return first("SELECT count(*) FROM wallets"); }

  platform::temp_folder folder;
  ledger books;
  listener open;
};

/// The server remembers a right login until it has gone unused for a second.
struct playing : strangers {
  playing() : strangers({.remembered_for = 1s}) {}
};

TEST_F(playing, is_checked_only_when_he_signs_in) {
  const auto refresh = [this] {
    return send(form_request("/kvd/getv1.php", install + login), "127.0.0.4").body;
  };
  ASSERT_EQ(run_script(books, "/kvd/signup.php", install + login).text, "13");
  ASSERT_EQ(refresh(), untouched);
  const std::uint64_t signed_in = books.hashings();

  // A stranger asks for a new password for him, again and again, from a few addresses.
  for (int n = 0; n < 100; ++n) {
    const std::string request =
        form_request("/kvd/changepw.php", stranger + "&data=lian%40example.org");
    ASSERT_EQ(send(request, cat("127.0.3.", n % 10)).body, "13");
  }
  EXPECT_EQ(refresh(), untouched);
  EXPECT_EQ(books.hashings(), signed_in) << "checked again after the stranger's requests";
  // A refresh every 100 ms, for four times as long as an unused login is remembered.
  const std::uint64_t playing_on = books.hashings();
  for (int n = 0; n < 40; ++n) {
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(refresh(), untouched);
  }
  EXPECT_EQ(books.hashings(), playing_on) << "checked again while he played";
}

/// Lets each address open connections as fast as it likes, so that only what the books keep of
/// what is sent counts.
struct notes : strangers {
  notes() : strangers({}, {.opened_per_second = 100'000}) {}
};

TEST_F(notes, that_players_leave_for_the_operator_are_not_pushed_out_by_a_stranger) {
  ASSERT_EQ(run_script(books, "/kvd/signup.php", install + login).text, "13");
  // An owner who has forgotten his password asks for a new one, and a player's game reports a
  // fault with the login that it holds.
  ASSERT_EQ(send(form_request("/kvd/changepw.php", install + "&data=lian%40example.org")).body,
            "13");
  ASSERT_EQ(
      send(form_request("/kvd/geterr.php", install + login + "&data=save_failed"), "127.0.0.6")
          .body,
      "13");

  // From four addresses, a stranger asks a thousand times for a new password, each time for an
  // address that he made up, and sends a thousand reports.
  std::atomic<int> told_as_ever = 0;
  {
    std::vector<std::jthread> sending;
    for (int from = 0; from < 4; ++from) {
      sending.emplace_back([&, from] {
        for (int n = from; n < 1000; n += 4) {
          const std::string address = cat("&data=x", n, "%40example.org");
          for (const char* script : {"/kvd/changepw.php", "/kvd/geterr.php"}) {
            const http_reply got =
                send(form_request(script, cat(stranger, address)), cat("127.0.0.", 2 + from));
            told_as_ever += got.status == 200 && got.body == "13";
          }
        }
      });
    }
  }
  EXPECT_EQ(told_as_ever, 2000);
  EXPECT_EQ(first("SELECT count(*) FROM resets WHERE username = 'lian@example.org'"), "1");
  EXPECT_EQ(first("SELECT count(*) FROM reports WHERE text = 'save_failed'"), "1");
}

/// From as many places as the parameter says.
struct flood_of_logins : strangers, ::testing::WithParamInterface<int> {};

TEST_P(flood_of_logins, cannot_shut_out_a_player_who_must_be_checked) {
  // Each signs in during the flood from an address of his own, as one does who comes back after a
  // pause longer than the server remembers a login, and then plays on.
  constexpr int players = 12;
  const auto player = [](int n) {
    return cat("uuid=11111111-2222-4333-8444-", 100000000000 + n, "&username=p", n,
               "%40example.org&pw=0cc175b9c0f1b6a831c399e269772661");
  };
  for (int n = 0; n < players; ++n) {
    ASSERT_EQ(run_script(books, "/kvd/signup.php", player(n)).text, "13");
  }

  // 24 loops from a few places or from many, each time a wrong login for an address never tried
  // before. Those from many places keep every line of the queue for checks one long.
  std::atomic<bool> over = false;
  std::atomic<int> refused = 0, busy = 0;
  int served = 0;
  auto slowest = clock::duration::zero();
  {
    std::vector<std::jthread> flood;
    for (int n = 0; n < 24; ++n) {
      flood.emplace_back([&, n] {
        for (int guess = 0; !over; ++guess) {
          const std::string wrong =
              cat("&username=x", n, "_", guess, "%40example.org&pw=", std::string(32, 'a'));
          const int got =
              send(form_request("/kvd/getv1.php", install + wrong), cat("127.0.1.", n % GetParam()))
                  .status;
          refused += got == 200;
          busy += got == 503;
          // So that no more than a few hundred connections a second are made.
          std::this_thread::sleep_for(20ms);
        }
      });
    }
    // Until each place of the flood has been checked lately, a player who has not looks as new.
    for (const auto end = clock::now() + 20s; refused < 2 * GetParam() && clock::now() < end;) {
      std::this_thread::sleep_for(10ms);
    }
    // As long as the game waits for a reply before it gives up.
    constexpr auto patience = 6s;
    for (int n = 0; n < 2 * players; ++n) {
      const auto start = clock::now();
      const http_reply got =
          send(form_request("/kvd/getv1.php", player(n / 2)), cat("127.0.2.", n / 2), patience);
      served += got.status == 200 && got.body == untouched;
      slowest = std::max(slowest, clock::now() - start);
      std::this_thread::sleep_for(100ms);
    }
    over = true;
  }
  std::printf(
      "Beside %d wrong logins checked and %d told to wait from %d places, %d of the %d requests of "
      "%d players who signed in and played on were served within the game's time-out, the slowest "
      "in %.0f ms.\n",
      refused.load(), busy.load(), GetParam(), served, 2 * players, players,
      std::chrono::duration<double, std::milli>(slowest).count());
  EXPECT_EQ(served, 2 * players);
  EXPECT_GT(refused, 24) << "the flood was not checked";
}

INSTANTIATE_TEST_SUITE_P(from, flood_of_logins, ::testing::Values(2, 20));

TEST_F(strangers, cannot_send_a_second_content_type) {
  const std::string body = install + "&data=1";
  char size[16];
  std::snprintf(size, sizeof size, "%zx", body.size());
  const std::string chunked =
      cat("POST /kvd/buydrug.php HTTP/1.1\r\nHost: 127.0.0.1\r\n", form_type,
          "Transfer-Encoding: chunked\r\n\r\n", size, "\r\n", body, "\r\n0\r\n");
  const std::string requests[] = {
      form_request("/kvd/buydrug.php", body, form_type + "Content-Type: text/plain\r\n"),
      form_request("/kvd/buydrug.php", body, "CONTENT-TYPE: text/plain\r\n" + form_type),
      form_request("/kvd/buydrug.php", body,
                   form_type + "content-type: application/x-www-form-urlencoded\r\n"),
      // Folded onto the line of the first, or sent after the body.
      form_request("/kvd/buydrug.php", body, form_type + " text/plain\r\n"),
      chunked + "Content-Type: text/plain\r\n\r\n",
  };
  for (const std::string& request : requests) EXPECT_EQ(send(request).status, 400) << request;
  EXPECT_EQ(wallets(), "0");
  EXPECT_EQ(send(chunked + "\r\n").status, 200);
  EXPECT_EQ(wallets(), "1");
}

}  // namespace
}  // namespace annals::server
