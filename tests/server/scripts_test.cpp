#include "server/scripts.h"

#include <atomic>
#include <ctime>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client.h"
#include "platform/core/files.h"
#include "platform/core/temp_folder.h"

namespace annals::server {
namespace {

using platform::cat;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string other_install = "uuid=99999999-2222-4333-8444-555555555555";
const std::string hash = "0cc175b9c0f1b6a831c399e269772661";
const std::string untouched = R"({"fish":30,"drug0":0,"drug1":0})";

struct scripts : ::testing::Test {
  answer ask(std::string_view script, const std::string& body,
             std::string_view from = "127.0.0.1") {
    return run_script(*books, cat("/kvd/", script, ".php"), body, from);
  }
  std::string post(std::string_view script, const std::string& body,
                   std::string_view from = "127.0.0.1") {
    const answer given = ask(script, body, from);
    EXPECT_EQ(given.status, status::ok) << given.text;
    return given.text;
  }
  /// Looks into the books as an operator would.
  std::vector<std::string> query(const char* sql) {
    return database(folder.path / "annals.db", "").run(sql).columns;
  }

  platform::temp_folder folder;
  std::optional<ledger> books{std::in_place, folder.path, 30};
};

TEST_F(scripts, pass_the_wallet_to_the_account_and_keep_it_over_a_restart) {
  post("buydrug", install + "&data=0");
  EXPECT_EQ(post("signup", install + login), "13");
  books.emplace(folder.path, 5);

  EXPECT_EQ(post("signin", other_install + login), R"({"fish":27,"drug0":1,"drug1":0})");
  EXPECT_EQ(post("getv1", install), R"({"fish":0,"drug0":0,"drug1":0})") << "no fresh fish";
  EXPECT_EQ(post("signup", other_install + "&username=LIAN@example.org&pw=" + hash), "14");
  EXPECT_EQ(post("signup", other_install + "&username=nobody&pw=" + hash), "14");

  EXPECT_EQ(post("deleteaccount", install + login), "13");
  EXPECT_EQ(post("signin", install + login), "13");
  EXPECT_EQ(query("SELECT count(*) FROM wallets WHERE uuid IS NULL")[0], "0");
}

TEST_F(scripts, check_every_login_that_is_sent) {
  books.emplace(folder.path, 30, login_limits{.wrong_logins = 100});  // So that none is barred.
  post("signup", install + login);
  const std::string wrong_logins[] = {"&username=lian@example.org&pw=" + std::string(32, '0'),
                                      "&username=lian@example.org", "&pw=" + hash,
                                      "&username=' OR 1=1 --&pw=" + hash};
  for (const std::string& wrong : wrong_logins) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(post("signin", install + wrong), "13");
    for (const char* script : {"getv1", "buydrug", "deleteaccount", "changepw", "geterr"}) {
      EXPECT_EQ(post(script, install + wrong + "&data=0"), "220") << script;
    }
    EXPECT_EQ(post("useitemv", install + wrong + R"(&data={"n0":1,"n1":0})"), "220");
  }
  EXPECT_EQ(post("signin", install), "13");
  EXPECT_EQ(post("deleteaccount", install), "220");
  EXPECT_EQ(post("getv1", install + login, "127.0.0.2"), untouched);
}

/// A request that waits for its password check is run again from the start when its turn comes,
/// which is sound only while no script changes anything before its login is checked.
TEST_F(scripts, change_the_books_once_and_only_for_a_right_login_that_waited_for_its_check) {
  const std::string wrong = "&username=lian%40example.org&pw=" + std::string(32, 'a');
  const std::string mei = "&username=mei%40example.org&pw=" + hash;
  const std::string before = "1 accounts, 2 wallets: 24 fish, drugs 0 and 2; 0 resets, 0 reports";
  struct request {
    std::string_view script;
    std::string data;
    std::string after;  ///< The books after it was run once with the right login.
    std::string right = login;
  };
  const request requests[] = {
      {"getv1", "", before},
      {"buydrug", "1", "1 accounts, 2 wallets: 21 fish, drugs 0 and 3; 0 resets, 0 reports"},
      {"useitemv", R"({"n0":-1,"n1":1})",
       "1 accounts, 2 wallets: 24 fish, drugs 0 and 1; 0 resets, 0 reports"},
      {"signup", "", "2 accounts, 3 wallets: 24 fish, drugs 0 and 2; 0 resets, 0 reports", mei},
      {"signin", "", before},
      {"deleteaccount", "", "0 accounts, 1 wallets: 0 fish, drugs 0 and 0; 0 resets, 0 reports"},
      {"changepw", "lian@example.org",
       "1 accounts, 2 wallets: 24 fish, drugs 0 and 2; 1 resets (last 1), 0 reports"},
      {"geterr", "fault", "1 accounts, 2 wallets: 24 fish, drugs 0 and 2; 0 resets, 1 reports"},
  };
  const auto now = [this] {
    return query(R"(SELECT printf(
        '%d accounts, %d wallets: %d fish, drugs %d and %d; %d resets%s, %d reports',
        (SELECT count(*) FROM accounts), count(*), total(fish), total(drug0), total(drug1),
        (SELECT count(*) FROM resets),
        (SELECT iif(count(*), printf(' (last %d)', max(id)), '') FROM resets),
        (SELECT count(*) FROM reports)) FROM wallets)")[0];
  };
  for (const auto& [script, data, after, right] : requests) {
    SCOPED_TRACE(script);
    books.reset();
    std::filesystem::remove_all(folder.path);
    // No login is remembered, so each must wait for a turn to be checked.
    books.emplace(folder.path, 30, login_limits{.remembered_for = std::chrono::milliseconds(0)});
    post("buydrug", install + "&data=1");
    post("buydrug", install + "&data=1");
    post("signup", install + login);
    ASSERT_EQ(now(), before);
    const auto checked = [&](const std::string& sent) {
      const std::uint64_t checks = books->hashings();
      post(script, cat(install, sent, data.empty() ? "" : "&data=", data));
      return books->hashings() - checks;
    };

    EXPECT_EQ(checked(wrong), 1u);
    EXPECT_EQ(now(), before) << "changed by a wrong login";
    EXPECT_EQ(checked(right), 1u);
    EXPECT_EQ(now(), after);
  }
}

TEST_F(scripts, write_no_wallet_until_it_changes_and_mint_no_fish) {
  EXPECT_EQ(post("getv1", install), untouched);
  EXPECT_EQ(post("useitemv", install + R"(&data={"n0":-1,"n1":0})"), R"({"c0":0,"c1":0})");
  EXPECT_EQ(query("SELECT count(*) FROM wallets")[0], "0");

  // An install that signs up for ten addresses has handed out its 30 fish once.
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(post("signup", cat(install, "&username=lian", n, "%40example.org&pw=", hash)), "13");
  }
  EXPECT_EQ(post("getv1", install), R"({"fish":0,"drug0":0,"drug1":0})");
  EXPECT_THAT(query("SELECT sum(fish), count(*) FROM wallets"), testing::ElementsAre("30", "11"));
}

TEST_F(scripts, bound_the_new_wallets_of_each_place_in_a_while) {
  books.emplace(folder.path, 30, login_limits{},
                wallet_limits{.new_ones = 3, .period = std::chrono::seconds(1)});
  const auto new_install = [](int n) {
    return cat("uuid=", n, "1111111-2222-4333-8444-555555555555");
  };
  const std::string bought = R"({"fish":27,"drug0":1,"drug1":0,"tag":0,"c":1})";
  for (int n = 0; n < 3; ++n)
    EXPECT_EQ(post("buydrug", new_install(n) + "&data=0", "127.0.0.5"), bought);

  // Past the bound, whatever would make a new wallet there is told to wait; all else is served.
  EXPECT_EQ(ask("buydrug", new_install(3) + "&data=0", "127.0.0.5").status, status::busy);
  EXPECT_EQ(ask("signup", new_install(4) + login, "127.0.0.5").status, status::busy);
  EXPECT_EQ(post("getv1", new_install(5), "127.0.0.5"), untouched);
  EXPECT_EQ(post("buydrug", new_install(0) + "&data=1", "127.0.0.5"),
            R"({"fish":24,"drug0":1,"drug1":1,"tag":1,"c":1})");
  EXPECT_EQ(post("buydrug", new_install(3) + "&data=0", "127.0.0.6"), bought);
  EXPECT_EQ(query("SELECT count(*) FROM wallets")[0], "4");

  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_EQ(post("signup", new_install(4) + login, "127.0.0.5"), "13");
}

TEST_F(scripts, keep_only_so_many_notes_of_each_kind_from_each_place_in_a_while) {
  books.emplace(folder.path, 30, login_limits{}, wallet_limits{},
                note_limits{.of_each_kind = 2, .period = std::chrono::seconds(1)});
  const auto leave = [&](std::string_view what, std::string_view from) {
    EXPECT_EQ(post("changepw", cat(install, "&data=", what, "%40example.org"), from), "13");
    EXPECT_EQ(post("geterr", cat(install, "&data=", what), from), "13");
  };
  const auto kept = [&] {
    return query(R"(SELECT
        (SELECT group_concat(username, ' ') FROM (SELECT username FROM resets ORDER BY id))
        || ' / ' || (SELECT group_concat(text, ' ') FROM (SELECT text FROM reports ORDER BY id)))");
  };
  for (const char* what : {"a", "b", "c"}) leave(what, "127.0.0.5");
  leave("d", "127.0.0.6");
  EXPECT_THAT(kept(), testing::ElementsAre("a@example.org b@example.org d@example.org / a b d"));

  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  leave("c", "127.0.0.5");
  EXPECT_THAT(kept(), testing::ElementsAre(
                          "a@example.org b@example.org d@example.org c@example.org / a b d c"));
}

TEST_F(scripts, slow_down_guessing_from_one_place_for_one_address_only) {
  books.emplace(folder.path, 30, login_limits{.wrong_logins = 3, .lock = std::chrono::seconds(1)});
  post("signup", install + login);
  EXPECT_EQ(post("signin", install + login, "127.0.0.2"), untouched);
  const std::string wrong = "&username=lian%40example.org&pw=" + std::string(32, 'a');
  for (int n = 0; n < 3; ++n) EXPECT_EQ(post("signin", install + wrong, "127.0.0.2"), "13");

  // Even the right login, though the server remembers it, is refused there for a while, unchecked,
  // as if the server were busy, so that a game that shares the place keeps its login.
  EXPECT_EQ(ask("signin", install + login, "127.0.0.2").status, status::busy);
  EXPECT_EQ(ask("getv1", install + "&username=LIAN%40example.org&pw=" + hash, "127.0.0.2").status,
            status::busy);
  // Elsewhere it is not, nor is another address there.
  EXPECT_EQ(post("signin", install + login, "127.0.0.3"), untouched);
  EXPECT_EQ(post("signup", cat(install, "&username=mei%40example.org&pw=", hash), "127.0.0.2"),
            "13");
  EXPECT_EQ(post("signin", cat(install, "&username=mei%40example.org&pw=", hash), "127.0.0.2"),
            R"({"fish":0,"drug0":0,"drug1":0})");

  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(post("signin", install + login, "127.0.0.2"), untouched);
}

TEST_F(scripts, check_no_more_guesses_sent_at_once_than_the_lock_allows) {
  books.emplace(folder.path, 30, login_limits{.hashing_wait = std::chrono::seconds(30)});
  post("signup", install + login);
  std::atomic<int> checked = 0, barred = 0;
  {
    std::vector<std::jthread> guesses;
    for (int n = 0; n < 16; ++n) {
      guesses.emplace_back([&, n] {
        const std::string guess = "&pw=" + std::string(31, 'a') + "0123456789abcdef"[n];
        const answer given =
            ask("signin", install + "&username=lian%40example.org" + guess, "127.0.0.2");
        checked += given.status == status::ok;
        barred += given.status == status::busy;
      });
    }
  }
  EXPECT_EQ(checked, 5);
  EXPECT_EQ(barred, 11);

  // A right login clears the count, so an owner who mistypes now and then is never barred.
  const std::string wrong = "&username=lian%40example.org&pw=" + std::string(32, 'a');
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(post("signin", install + (n == 4 ? login : wrong), "127.0.0.3"),
              n == 4 ? untouched : "13");
  }
  EXPECT_EQ(post("signin", install + login, "127.0.0.3"), untouched);
}

/// The processor time that this thread has used, in milliseconds: unlike the time of the clock on
/// the wall, it hardly depends on what else the machine is doing.
double work_done() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

TEST_F(scripts, take_as_long_to_refuse_an_address_without_an_account) {
  post("signup", install + login);
  // Taken in turns, so that a change in the machine's load falls on both alike.
  std::vector<double> waits[2];
  for (int n = 0; n < 14; ++n) {
    const double start = work_done();
    const std::string username = n % 2 ? "mei%40example.org" : "lian%40example.org";
    EXPECT_EQ(post("signin", cat(install, "&username=", username, "&pw=", std::string(32, 'a')),
                   cat("127.0.1.", n)),
              "13");
    waits[n % 2].push_back(work_done() - start);
  }
  for (auto& each : waits) std::ranges::nth_element(each, each.begin() + 3);
  const double known = waits[0][3], unknown = waits[1][3];
  std::printf("A wrong login takes %.1f ms with an account and %.1f ms without.\n", known, unknown);
  EXPECT_LT(known / unknown, 2);
  EXPECT_LT(unknown / known, 2);
}

TEST_F(scripts, check_a_right_login_again_only_once_it_may_have_changed) {
  books.emplace(folder.path, 30, login_limits{.remembered_for = std::chrono::seconds(1)});
  post("signup", install + login);
  const std::string mei = "&username=mei%40example.org&pw=" + std::string(32, 'b');
  post("signup", other_install + mei);
  const std::string other_password = "&username=lian%40example.org&pw=" + std::string(32, 'b');
  // The passwords that it hashed to answer.
  const auto checks = [&](std::string_view script, const std::string& sent, std::string_view got) {
    const std::uint64_t before = books->hashings();
    EXPECT_EQ(post(script, install + sent), got) << script << sent;
    return books->hashings() - before;
  };
  const auto expect_checked = [&](const std::string& sent, std::string_view got = untouched) {
    EXPECT_EQ(checks("getv1", sent, got), 1u) << sent;
  };
  const auto expect_remembered = [&](const std::string& sent) {
    EXPECT_EQ(checks("getv1", sent, untouched), 0u) << sent;
  };

  EXPECT_EQ(checks("signin", login, untouched), 1u);
  expect_remembered(login);
  expect_remembered("&username=LIAN%40example.org&pw=" + hash);
  expect_checked(other_password, "220");
  // One who asks for a new password changes none, so he makes the server forget nothing.
  post("changepw", other_install + "&data=Lian%40example.org", "127.0.0.9");
  expect_remembered(login);
  // Left unused for a short while, it is forgotten, though wrong passwords are tried for it.
  for (int n = 0; n < 4; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expect_checked(other_password, "220");
  }
  expect_checked(login);
  // The operator gives the account another password: the old one no longer serves.
  query(
      "UPDATE accounts SET verifier = (SELECT verifier FROM accounts WHERE username LIKE 'mei%')"
      " WHERE username LIKE 'lian%'");
  expect_checked(login, "220");
  expect_checked(other_password);
  // Nor does it once the account is gone, though the same login makes another.
  EXPECT_EQ(checks("deleteaccount", other_password, "13"), 0u);
  expect_checked(other_password, "220");
  EXPECT_EQ(checks("signup", other_password, "13"), 1u);
  const std::string emptied = R"({"fish":0,"drug0":0,"drug1":0})";
  EXPECT_EQ(checks("getv1", other_password, emptied), 1u);
  EXPECT_EQ(checks("getv1", other_password, emptied), 0u);
}

TEST_F(scripts, refuse_to_check_more_logins_at_once_than_there_is_room_for) {
  books.emplace(folder.path, 30, login_limits{.hashing_at_once = 1, .hashing_queue = 1});
  std::atomic<int> checked = 0, busy = 0;
  {
    std::vector<std::jthread> crowd;
    for (int n = 0; n < 12; ++n) {
      crowd.emplace_back([&, n] {
        const answer given = ask("signin", install + login, cat("127.0.2.", n));
        checked += given.status == status::ok;
        busy += given.status == status::busy;
      });
    }
  }
  EXPECT_GE(checked, 1);
  EXPECT_GE(busy, 1);
  EXPECT_EQ(checked + busy, 12);
}

TEST_F(scripts, send_a_waiting_login_away_in_its_time_while_the_checks_are_held_up) {
  books.emplace(folder.path, 30, login_limits{.hashing_at_once = 1});
  // The one turn is held up after its check, as by a database that an operator keeps busy, for
  // longer than a login may wait.
  std::promise<void> release;
  const std::future<void> released = release.get_future();
  std::atomic<bool> held_up = true;
  run_script(*books, "/kvd/getv1.php", install + login, "127.0.0.2", [&](const answer&) {
    released.wait_for(std::chrono::seconds(5));
    held_up = false;
  });
  while (books->hashings() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ask("getv1", install + login, "127.0.0.3").status, status::busy);
  EXPECT_TRUE(held_up) << "sent away only once the turn was free";
  release.set_value();
  books.reset();  // Whose thread still uses what is here.
}

TEST_F(scripts, store_control_characters_escaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"a%1B%5B2Jb", R"(a\x1b[2Jb)"},
      {"one%0Atwo%0D%0A%07%7F", "one\ntwo\\x0d\n\\x07\\x7f"},
      {"%C2%9B31m%9B%E8%8E%B2%C3%A9", R"(\u009b31m\x9b莲é)"},
      // Bidi controls and separators, which can reorder or break what a terminal shows.
      {"a%E2%80%AEb%E2%80%AAc%E2%81%A6d%E2%81%A9e%E2%80%A8f%E2%80%A9",
       R"(a\u202eb\u202ac\u2066d\u2069e\u2028f\u2029)"},
      {"%E2%80%A7%E2%80%AF%E2%81%A5%E2%81%AA", "\u2027\u202f\u2065\u206a"},
  };
  for (const auto& [sent, stored] : cases) {
    post("geterr", install + "&data=" + sent);
    EXPECT_EQ(query("SELECT text FROM reports ORDER BY id DESC")[0], stored);
    post("changepw", install + "&data=" + sent);
    EXPECT_EQ(query("SELECT username FROM resets ORDER BY id DESC")[0], stored);
  }
}

TEST_F(scripts, never_store_the_hash_that_they_are_sent) {
  post("signup", install + login);
  post("geterr", install + login + "&data=pw:" + hash);
  EXPECT_THAT(query("SELECT verifier FROM accounts")[0], testing::StartsWith("$argon2id$"));
  books.reset();
  const std::string stored = platform::disk_files(folder.path).read("annals.db");
  EXPECT_THAT(stored, HasSubstr("pw:****"));
  EXPECT_THAT(stored, Not(HasSubstr(hash)));
}

TEST_F(scripts, refuse_a_malformed_request_and_change_nothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"getv1", ""},
      {"getv1", "uuid=x"},
      {"getv1", install + "&" + other_install},
      {"getv1", install + "&fish=99"},
      {"getv1", install + "&data=%4"},
      {"getv1", install + "&plan=abacus"},
      {"signup", install + "&username=a@b.cn&pw=plain"},
      {"signup", install + "&username=a%00@b.cn&pw=" + hash},
      {"signup", install + "&username=" + std::string(15000, 'a') + "&pw=" + hash},
      {"buydrug", install},
      {"buydrug", install + "&data=6"},
      {"buydrug", install + "&data=-1"},
      {"buydrug", install + "&data=1x"},
      {"buydrug", install + "&data=-0"},
      {"buydrug", install + "&data=01"},
      {"buydrug", install + "&data=001"},
      {"buydrug", install + "&data=%2B1"},
      {"buydrug", install + "&data=%201"},
      {"useitemv", install + R"(&data={"n0":0,"n1":2})"},
      {"useitemv", install + R"(&data={"n0":-1,"n1":0,"n1":1})"},
      {"useitemv", install + R"(&data={"n0":-1,"n0":-1,"n1":0})"},
      {"useitemv", install + R"(&data={"n0":-2,"n1":0})"},
      {"useitemv", install + R"(&data={"n1":0})"},
      {"useitemv", install + R"(&data={"n0":-1,"n1":0,"x":1})"},
      {"changepw", install},
  };
  for (const auto& [script, body] : cases) {
    EXPECT_EQ(ask(script, body).status, status::bad_request) << script << body.substr(0, 99);
  }
  EXPECT_EQ(ask("admin", install).status, status::not_found);
  EXPECT_EQ(query("SELECT count(*) FROM wallets")[0], "0");
}

TEST_F(scripts, never_overspend_in_a_race) {
  ledger second_server(folder.path, 30);
  const auto granted = [&](std::string path, std::string data, std::string_view sign) {
    std::atomic<int> count = 0;
    std::vector<std::jthread> racers;
    for (int n = 0; n < 32; ++n) {
      racers.emplace_back([&, n] {
        const answer given = run_script(n % 2 ? *books : second_server, path, install + data);
        count += given.text.find(sign) != std::string::npos;
      });
    }
    racers.clear();
    return count.load();
  };
  EXPECT_EQ(granted("/kvd/buydrug.php", "&data=1", R"("c":1)"), 10);
  EXPECT_EQ(granted("/kvd/useitemv.php", R"(&data={"n0":-1,"n1":1})", R"("c0":1)"), 10);
  EXPECT_EQ(post("getv1", install), R"({"fish":0,"drug0":0,"drug1":0})");
}

TEST_F(scripts, keep_only_the_newest_notes) {
  database(folder.path / "annals.db", R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
    INSERT INTO resets (username) SELECT i FROM n;
    INSERT INTO reports (uuid, version, plan, text) SELECT '', '', '', username FROM resets;)");
  post("geterr", install + "&data=" + std::string(9000, 'x'));
  post("changepw", install + "&data=lian@example.org");
  EXPECT_THAT(query("SELECT count(*), min(id), max(length(text)) FROM reports"),
              testing::ElementsAre("1000", "2", "2000"));
  EXPECT_THAT(query("SELECT count(*), min(id), max(username) FROM resets"),
              testing::ElementsAre("1000", "2", "lian@example.org"));
}

}  // namespace
}  // namespace annals::server
