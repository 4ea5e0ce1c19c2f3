/*
 * Checks how the online services send a request and what the game does with its outcome: the wait,
 * the tips, the error reports, the fallback server and the sign-out. The scripted peer only queues
 * what is posted, so a request stays open until the test answers it. The calls complete, reply and
 * fail answer the oldest open request and take it off the queue. After a failure that is reported,
 * open.at(0) is therefore the report and no longer the request that failed.
 */
#include <regex>

#include "support/scripted_peer.h"

namespace annals {
namespace {

using ::testing::MatchesRegex;
using ::testing::Pair;

TEST(transport, posts_the_form_and_holds_the_world_until_the_reply) {
  scripted_game g;
  g.sign_in_as_lian();
  // Also sets draws_used back to 0, so that the count below covers the request alone.
  g.script({});
  g.online.purse.getv();

  // A reference into the peer's queue. The reply below removes that request, so nothing may read
  // it after that.
  const auto& sent = g.peer.open.at(0);
  EXPECT_THAT(sent.url, MatchesRegex(R"(https://annals\.test:14433/kvd/getv1\.php\?v=0[.0-9]*)"));
  EXPECT_THAT(sent.fields,
              ElementsAre(Pair("uuid", g.me.uuid()), Pair("username", "lian@example.org"),
                          Pair("pw", g.me.pw), Pair("version", platform::version()),
                          Pair("plan", "android")));
  EXPECT_EQ(sent.timeout, 6);
  EXPECT_EQ(g.draws_used, 0) << "the world's history must not depend on requests";
  EXPECT_TRUE(g.view.waiting && !g.w.days.onloop1);

  g.reply(R"({"fish":7})");
  EXPECT_TRUE(!g.view.waiting && g.w.days.onloop1);

  g.online.getv1();
  // The first request has left the queue, so index 0 is now the one from getv1, which neither
  // shows the wait icon nor stops the days.
  EXPECT_EQ(g.peer.open.at(0).timeout, 10);
  EXPECT_TRUE(!g.view.waiting && g.w.days.onloop1);
}

TEST(transport, lets_the_world_go_on_after_two_minutes_whatever_happens) {
  scripted_game g;
  g.online.purse.getv();
  // The peer never answers here, so only the scheduler can release the world: still held at 119
  // seconds, free at 119 + 1 = 120.
  g.tasks.step(119);
  EXPECT_FALSE(g.w.days.onloop1);
  g.tasks.step(1);
  EXPECT_TRUE(!g.view.waiting && g.w.days.onloop1);
}

TEST(transport, is_silent_offline_but_reaches_loopback_without_a_network) {
  const auto requests_sent = [](std::string server, bool network) {
    scripted_game g(server, "plain.test");
    g.peer.up = network;
    g.online.purse.getv();
    EXPECT_THAT(g.view.tips, IsEmpty());
    return g.peer.open.size();
  };
  // With an empty server nothing is sent, although the network is up and a fallback is named.
  EXPECT_EQ(requests_sent("", true), 0u);
  EXPECT_EQ(requests_sent("annals.test", false), 0u);
  EXPECT_EQ(requests_sent("127.0.0.1:4000", false), 1u);
}

TEST(transport, refuses_a_malformed_host) {
  // In turn a scheme, a path, a colon without a port, a port above 65535 and a user name. The
  // constructor itself must throw.
  for (const char* host : {"https://a.test", "a.test/x", "a.test:", "a.test:70000", "me@a.test"}) {
    EXPECT_THROW(scripted_game{host}, std::runtime_error) << host;
  }
}

TEST(transport, shows_and_reports_each_kind_of_failure) {
  // The table below reads the texts before any game exists, and it is the game's constructor that
  // would otherwise load them.
  dns::init(dns::english);
  const auto af = [](const char* key) { return dns::af[key]; };
  // The suffix is what follows "helpneterror" in the tip. The report is a pattern for the whole of
  // the reported data; an empty one means that no report is sent, as for both kinds of timeout.
  const struct {
    platform::http_reply outcome;
    std::string suffix, report;
  } cases[] = {
      {{.error = "Request timeout"}, af("helpneterror2") + "Request timeout", ""},
      {{.error = "HTTP status 500"},
       af("helpneterror2") + "HTTP status 500",
       "https://.*HTTP status 500"},
      {{.error = "SSL failed"}, af("helpneterror2") + "SSL failed", "https://.*SSL failed"},
      {{.body = ""}, af("helpneterror4"), "post1_"},
      {{.body = R"({"fish":5,"html":1})"}, af("helpneterror4"), "post1_.*html.*"},
      {{.body = "<html>timeout"}, af("helpneterror4"), ""},
  };
  for (const auto& [outcome, suffix, report] : cases) {
    SCOPED_TRACE(outcome.body + outcome.error);
    scripted_game g;
    g.online.purse.getv();
    g.complete(outcome);
    if (!report.empty()) {
      EXPECT_THAT(g.peer.open.at(0).url, StartsWith("https://annals.test:14433/kvd/geterr.php"));
      EXPECT_THAT(g.peer.open.at(0)["data"], MatchesRegex(report));
      g.complete(outcome);  // A report that fails is neither shown nor reported.
    }
    EXPECT_THAT(g.view.tips, ElementsAre(dns::af["helpneterror"] + suffix));
    EXPECT_THAT(g.peer.open, IsEmpty());
    // The row with "fish":5 is valid JSON, yet the word html in it makes it count as an error
    // page, so its 5 fish are not taken.
    EXPECT_EQ(g.online.purse.fishes, 0);
  }
}

TEST(transport, words_its_tips_in_the_language_of_the_game_and_its_reports_as_ever) {
  const auto tips_and_reports = [](int language) {
    scripted_game g;
    dns::init(language);
    std::vector<std::string> reports;
    for (const platform::http_reply& outcome : {platform::http_reply{.error = "Connection refused"},
                                                {.body = "<html>"},
                                                {.body = "13"}}) {
      g.online.purse.getv();
      g.complete(outcome);
      // Without the number that keeps caches away, which differs from run to run.
      reports.push_back(std::regex_replace(g.peer.open.at(0)["data"], std::regex("v=[.0-9]*"), ""));
      // Answers the report. Left open, it would be the oldest request and would receive the next
      // outcome in place of getv.
      g.reply("13");
    }
    return std::pair{g.view.tips, reports};
  };
  const auto [english, english_reports] = tips_and_reports(dns::english);
  const auto [chinese, chinese_reports] = tips_and_reports(dns::chinese);
  // The texts are global and a new world loads them only when there are none, so Chinese would
  // leak into later tests. The expectations just below need English too.
  dns::init(dns::english);

  EXPECT_THAT(english,
              ElementsAre(dns::af["helpneterror"] + ". Error 2: Connection refused",
                          dns::af["helpneterror"] + ". Error 4.", dns::af["helpbadreply"]));
  for (const std::string& tip : english) {
    // The parameter is unsigned because a plain char may be signed, and then every byte of a
    // Chinese character would be negative and pass.
    EXPECT_TRUE(std::ranges::all_of(tip, [](unsigned char byte) { return byte < 0x80; })) << tip;
  }
  EXPECT_THAT(chinese, ElementsAre("没能连上服务器，请稍后再试.错误代码2_Connection refused",
                                   "没能连上服务器，请稍后再试.错误代码4",
                                   "连接服务器出错，请联系设置页面的客服邮箱"));
  EXPECT_EQ(english_reports, chinese_reports);
  EXPECT_THAT(english_reports[1], StartsWith("post1_<html>"));
}

TEST(transport, says_less_about_a_silent_request) {
  scripted_game g;
  g.online.getv1();
  g.reply("<html>timeout");
  g.online.getv1();
  g.fail("Request timeout");
  // Two failures leave a single tip, and it has no error number or detail after it.
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["helpneterror"]));
}

TEST(transport, tries_the_fallback_once_and_stays_there) {
  scripted_game g("annals.test", "plain.test");
  g.online.purse.getv();
  g.fail("Unknown host");
  // The failure opens two requests, the report first and then the repeated getv, and both already
  // go to the fallback.
  ASSERT_THAT(g.peer.open, SizeIs(2));
  EXPECT_THAT(g.peer.open[0].url, StartsWith("http://plain.test:14430/kvd/geterr.php"));
  EXPECT_THAT(g.peer.open[1].url, StartsWith("http://plain.test:14430/kvd/getv1.php"));
  EXPECT_THAT(g.view.tips, IsEmpty());
  EXPECT_TRUE(g.view.waiting);

  // This answers the report, so that the failure on the next line meets the repeated getv. With no
  // further server to try, that one ends in a tip and a report.
  g.reply("13");
  g.fail("Unknown host");
  EXPECT_THAT(g.view.tips, SizeIs(1));
  ASSERT_THAT(g.peer.open, SizeIs(1));
  EXPECT_THAT(g.peer.open[0].url, StartsWith("http://plain.test:14430/kvd/geterr.php"));
}

TEST(transport, signs_out_on_a_lost_login_but_not_on_a_bare_22) {
  scripted_game g;
  g.sign_in_as_lian();
  g.online.login.changepw("");
  // For a change of password the bare code leaves the player signed in; below, the same digits
  // with text after them end the login.
  g.reply("22");
  EXPECT_TRUE(g.online.login.signed_in());

  g.online.purse.fishes = 9;
  g.online.getv1();
  g.reply("22abc");
  // The sum is empty only if all three parts are. The last is read afresh from the disk, so the
  // sign-out must have been saved as well.
  EXPECT_EQ(g.me.username + g.me.pw + g.stored_username(), "");
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["changepw"], dns::af["wrongpw6"]));
  EXPECT_EQ(g.view.account_redraws, 1);
  EXPECT_EQ(g.online.purse.fishes, 9);
}

TEST(transport, keeps_an_echoed_hash_out_of_its_bounded_reports) {
  // The two heads take different paths, one as an error page and one as a reply that cannot be
  // parsed, and both lead to a report.
  for (const std::string head : {"<html>", "not json "}) {
    scripted_game g;
    g.sign_in_as_lian();
    g.online.purse.getv();
    g.reply(head + "pw=" + g.me.pw + std::string(50000, '!'));
    const std::string report = g.peer.open.at(0)["data"];
    EXPECT_THAT(report, HasSubstr(head + "pw=****"));
    EXPECT_THAT(report, Not(HasSubstr(g.me.pw)));
    // The 50000 marks push the text far over the limit, so the report is cut to exactly the
    // longest size.
    EXPECT_EQ(report.size(), protocol::longest_report);
  }
}

}  // namespace
}  // namespace annals
