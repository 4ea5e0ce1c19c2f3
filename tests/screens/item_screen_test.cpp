/*
 * Checks the screen of her items and the shop, which appears both as a page there and as a panel
 * of its own. `open_items` begins a game and opens the screen, and a test that buys something
 * passes the scripted peer as its server. `usable` then tells by position which entries of a page
 * offer a button.
 */
#include "support/game_fixture.h"
#include "support/scripted_peer.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;
using ::testing::ElementsAre;

struct items : with_peer, game_fixture {
  void open_items(const game_setup& setup) {
    begin_paused(setup);
    click("sysbt/bt1");
  }

  std::vector<int> usable(int page) {
    std::vector<int> indices;
    const std::vector<node> entries = at(cat("item/content/bg", page)).children();
    for (int n = 0; n < std::ssize(entries); ++n) {
      if (entries[n].find("usebt").shown()) indices.push_back(n);
    }
    return indices;
  }
};

TEST_F(items, only_what_she_can_use_has_a_button) {
  open_items({});
  click("item/content/bt2");
  EXPECT_THAT(usable(2), ElementsAre());
  click("item/content/bt0");
  // Opening one page folds the other.
  EXPECT_FALSE(shown("item/content/bg2"));
  EXPECT_THAT(usable(0), ElementsAre(0, 1));
  w().player.set_level_l(3);
  // The open page follows her level without another click.
  EXPECT_THAT(usable(0), ElementsAre(0, 4));

  w().items.setdan(4, 1);
  w().player.set_lvups(30);
  click("item/content/bg0/bt4/usebt");
  EXPECT_EQ(w().player.lvups(), 35);
  w().items.setdan(pill::healing, 1);
  w().player.set_atk(1000);
  click("item/content/bg0/bt0/usebt");
  EXPECT_GT(w().player.atk(), 1000);

  // setg takes a change, not a total: with 1 gem in hand this adds 2. Using one of the 3 leaves
  // the 2 in the text.
  w().items.setg(1, 3 - w().items.count({gift_kind::gem, 1}));
  click("item/content/bt1");
  click("item/content/bg1/bt1/usebt");
  EXPECT_EQ(text("item/content/bg1/bt1/Text"),
            cat(af["g1"], "(held: 2)\n", af["gc"], 1090, af["exp"]));
}

TEST_F(items, the_shop_stays_folded_without_a_server) {
  open_items({});
  click("item/content/bt3");
  EXPECT_EQ(take_tip(), af["helpnonet1"]);
  EXPECT_FALSE(shown("item/content/bg3"));
}

TEST_F(items, both_shops_show_what_was_bought) {
  open_items({.server = &peer});
  g->game.online().purse.fishes = 5;
  click("item/content/bt3");
  click("item/content/bg3/bt1");
  click("yesorno/Image/yesbt");
  EXPECT_EQ(peer.open.at(0)["data"], "1");
  // The balance comes from the answer and not from a sum made here: 5 fish become the 2 that the
  // server names. Both shops must show it after the one purchase.
  peer.open.at(0).done({.body = R"({"fish":2,"drug0":0,"drug1":1,"tag":1})"});
  robot().step(2);
  for (const char* balance : {"item/content/bt3/text0", "shop/line/text0"}) {
    EXPECT_EQ(text(balance), "Jade fish: 2");
  }
  for (const char* drug : {"item/content/bg3/bt1/text0", "shop/rect/content/bt1/text0"}) {
    EXPECT_EQ(text(drug), af["drug1"] + "(held: 1)");
  }
}

TEST_F(items, closing_the_shop_panel_lets_a_waiting_question_go_on) {
  begin_paused();
  w().flags.set(key::ondayevent, true);
  g->game.view().open_shop();
  click("shop/enterbt");
  // Both must be false: the panel is closed, and the flag that holds the next question back is
  // cleared.
  EXPECT_FALSE(shown("shop") || w().flags[key::ondayevent]);
}

}  // namespace
}  // namespace annals
