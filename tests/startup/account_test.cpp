#include "support/scripted_peer.h"

namespace annals {
namespace {

TEST(account, knows_an_address_when_it_sees_one) {
  for (const char* good : {"a@b.cn", "mei-ling.x_1@mail.example.info", "莲@玉历.cn", "a@10.0.0.1",
                           "a@[10.0.0.1]", "a@b.123"}) {
    EXPECT_TRUE(protocol::is_address(good)) << good;
  }
  for (const char* bad : {"a@b", "@b.cn", "a@b.china", "a b@c.cn", "a+b@c.cn", "a@b.中国",
                          "莲，@b.cn", "a@b.cn\n", "\xff@b.cn", "a@b.cn\xe8"}) {
    EXPECT_FALSE(protocol::is_address(bad)) << bad;
  }
  EXPECT_FALSE(protocol::is_address(std::string(1'000'000, 'a') + "@b.cn"));
}

TEST(account, checks_the_form_before_it_sends_anything) {
  const struct {
    std::string address, password, repeated, tip;
  } cases[] = {{"", "a", "b", "wrongpw1"},
               {"", "", "", "wrongpw2"},
               {"mei", "", "", "wrongpw3"},
               {"mei", "a", "a", "wrongpw4"}};
  for (const auto& [address, password, repeated, tip] : cases) {
    scripted_game g;
    g.online.login.entersignup(address, password, repeated);
    EXPECT_THAT(g.view.tips, ElementsAre(dns::af[tip]));
    EXPECT_EQ(g.view.passwords_cleared, tip == "wrongpw1");
    EXPECT_THAT(g.peer.open, IsEmpty());
    EXPECT_EQ(g.me.username, "");
  }
}

TEST(account, goes_back_to_the_previous_login_unless_the_new_one_is_accepted) {
  const platform::http_reply outcomes[] = {{.error = "Request timeout"},
                                           {.error = "Connection refused"},
                                           {.body = "<html>"},
                                           {.body = "14"}};
  for (const platform::http_reply& outcome : outcomes) {
    for (const account_form form : {account_form::signup, account_form::signin}) {
      SCOPED_TRACE(outcome.body + outcome.error);
      scripted_game g;
      g.sign_in_as_lian();
      if (form == account_form::signup) g.online.login.entersignup("mei@example.org", "a", "a");
      g.online.login.entersignin("mei@example.org", "a");  // Ignored while the other is open.
      ASSERT_THAT(g.peer.open, SizeIs(1));
      EXPECT_EQ(g.peer.open[0]["pw"], "0cc175b9c0f1b6a831c399e269772661");

      g.complete(outcome);
      EXPECT_EQ(g.me.username, "lian@example.org");
      EXPECT_EQ(g.me.pw, dns::Md5Sum("plum rain"));
      EXPECT_EQ(g.stored_username(), "lian@example.org");
      EXPECT_THAT(g.view.tips, SizeIs(1));
      EXPECT_THAT(g.view.closed, IsEmpty());
      for (const auto& report : g.peer.open) EXPECT_EQ(report["username"], "lian@example.org");
    }
  }
}

TEST(account, stays_as_it_was_offline) {
  scripted_game g("");
  g.online.login.entersignin("mei@example.org", "a");
  EXPECT_FALSE(g.online.login.signed_in() || g.online.login.on_trial());
}

TEST(account, is_not_signed_out_by_a_verdict_on_another_login) {
  scripted_game g;
  g.sign_in_as_lian();
  g.online.getv1();
  g.online.login.entersignup("mei@example.org", "a", "a");
  g.online.posterr("sent under a login that does not exist yet");

  g.reply("220");
  g.reply("13");
  g.reply("220");
  EXPECT_EQ(g.stored_username(), "mei@example.org");
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["signup5"]));
}

TEST(account, asks_for_the_password_of_the_account_in_use_or_else_of_the_address_typed) {
  scripted_game g;
  g.online.login.changepw("");
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["wrongpw2"]));
  g.online.login.changepw("anything");
  g.sign_in_as_lian();
  g.online.login.changepw("anything");
  EXPECT_EQ(g.peer.open.at(0)["data"], "anything");
  EXPECT_EQ(g.peer.open.at(1)["data"], "lian@example.org");
}

}  // namespace
}  // namespace annals
