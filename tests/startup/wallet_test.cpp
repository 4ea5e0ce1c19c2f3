/*
 * Checks how the purse takes balances from replies and how a purchase runs from question to
 * receipt. Some tests feed getv0 directly, others go through the scripted peer. A malformed
 * refresh changes nothing, while a receipt that delivers nothing still updates the balances.
 */
#include "support/scripted_peer.h"

namespace annals {
namespace {

TEST(wallet, takes_what_a_refresh_carries) {
  scripted_game g;
  wallet& purse = g.online.purse;
  purse.getv0(R"({"fish":12,"drug0":1,"drug1":2})");
  EXPECT_EQ(purse.fish_label(), "Jade fish: 12");
  EXPECT_FALSE(g.folder.exists("sf_value.sa"));

  purse.getv0(R"({"drug1":5,"bk":3})");
  // A missing "fish" counts as 0, but a missing "drug0" keeps its 1 from the first refresh.
  EXPECT_EQ(purse.fishes, 0);
  EXPECT_THAT(purse.drugs.cells, ElementsAre(1, 5));
  EXPECT_EQ(g.w.sf[setting::bk], 3);
  // The settings are written once a refresh carries "bk"; the first one had none and left no file.
  EXPECT_TRUE(g.folder.exists("sf_value.sa"));
  EXPECT_EQ(g.view.wallet_redraws, 2);
}

TEST(wallet, survives_hostile_replies) {
  const std::string replies[] = {"13",
                                 "[1]",
                                 R"({"fish":1.5})",
                                 R"({"fish":"1"})",
                                 R"({"fish":2147483648})",
                                 R"({"fish":1,"a":{"b":1}})",
                                 "{\"fish\":1,\"\xff\":1}",
                                 std::string(60000, '[')};
  for (const std::string& hostile : replies) {
    SCOPED_TRACE(hostile.substr(0, 30));
    scripted_game g;
    g.online.purse.fishes = 4;
    g.online.getv1();
    g.reply(hostile);
    // Some of these replies hold a valid "fish":1, but a reply is refused whole, so 4 stays.
    EXPECT_EQ(g.online.purse.fishes, 4);
    EXPECT_THAT(g.view.tips, ElementsAre(dns::af["helpbadreply"]));
    // Only the first 100 bytes are compared, as reports are cut to a longest size.
    EXPECT_THAT(g.peer.open.at(0)["data"], StartsWith(hostile.substr(0, 100)));
  }
}

TEST(wallet, sends_a_purchase_only_when_the_fish_are_enough) {
  scripted_game g;
  g.online.purse.fishes = 9;
  g.online.purse.askbuy(3);
  EXPECT_THAT(g.view.asked.text, HasSubstr(dns::af["buy1"]));
  g.answer_yes();
  EXPECT_THAT(g.view.tips, ElementsAre(dns::af["nofish"]));
  EXPECT_THAT(g.peer.open, IsEmpty());

  // The price is 10: 9 was one too few. Calling buydrug directly still sends the 3 that askbuy was
  // given.
  g.online.purse.fishes = 10;
  g.online.purse.buydrug();
  EXPECT_EQ(g.peer.open.at(0)["data"], "3");
}

TEST(wallet, delivers_nothing_on_a_refused_or_broken_receipt) {
  const struct {
    std::string receipt;
    bool reported;
  } cases[] = {
      {R"({"fish":1,"drug0":2,"drug1":0,"tag":2,"c":0})", false},
      {R"({"fish":1,"drug0":2,"drug1":0,"tag":1})", false},
      {R"({"fish":1,"drug0":2,"drug1":0,"tag":2})", true},
      {R"({"fish":1,"drug0":2,"tag":2,"c":1})", true},
  };
  // The second row lacks "c" like the third, but its tag is not the 2 that was asked for, and it
  // goes unreported.
  for (const auto& [receipt, reported] : cases) {
    SCOPED_TRACE(receipt);
    scripted_game g;
    g.online.purse.fishes = 10;
    g.online.purse.askbuy(2);
    g.answer_yes();
    g.reply(receipt);
    EXPECT_EQ(g.online.purse.fishes, 1);
    EXPECT_EQ(g.online.purse.drugs[0], 2);
    EXPECT_EQ(g.w.items.count({gift_kind::gem, 0}), 0);
    EXPECT_EQ(g.view.wallet_redraws, 1);
    EXPECT_EQ(g.view.notices, 0);
    // The bool serves as the number of open requests, 0 or 1.
    ASSERT_THAT(g.peer.open, SizeIs(reported));
    if (reported) {
      EXPECT_THAT(g.peer.open[0]["data"], StartsWith("buydrug_" + receipt + "_"));
    }
  }
}

}  // namespace
}  // namespace annals
