/*
 * Checks the browser of known persons and the ranking. Tests put persons into the world, set their
 * state directly and then open the screens by clicks. The browser tests use one sect, whose cards
 * card() looks up afresh each time, with an empty node for a person who has none.
 */
#include "support/game_fixture.h"
#include "world/names.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

struct people : game_fixture {
  people() { begin_paused(); }

  person& meet_a_demon() {
    person& p = meet();
    p.set_fami(sect::demonic);
    w().flags.set(key::sect_known[sect::demonic], true);
    return p;
  }
  node card(const person& p) { return at("people/content/bg20").try_find(cat("bt", p.id)); }
  static bool has_portrait(const node& card) {
    return card.find("Image").shown_picture().width > 0;
  }
};

TEST_F(people, the_browser_lists_the_known_and_can_leave_out_the_dead) {
  // The three references are used after later meetings, so adding a person must not move those
  // already there.
  person &away = meet_a_demon(), &dead = meet_a_demon(), &stranger = meet_a_demon();
  away.set_leave(true);
  dead.set_live(false);
  stranger.set_d(false);
  click("sysbt/bt0");
  EXPECT_FALSE(at("people/content").try_find("bt6"));
  click("people/content/bt20");
  EXPECT_TRUE(card(dead) && !card(stranger));
  EXPECT_EQ(card(away).find("Image").tint(), dns::colorg);

  // A second click folds the group. The button for the dead then brings its cards back without
  // another click on the group, which is why `away` can be clicked below.
  click("people/content/bt20");
  EXPECT_FALSE(card(away));
  click("backbt/bt1");
  EXPECT_EQ(text("backbt/bt1/Text"), af["showdead1"]);
  EXPECT_FALSE(card(dead));
  robot().click(card(away));
  EXPECT_EQ(g->game.view().infonum(), away.id);
}

TEST_F(people, a_large_sect_holds_portraits_only_near_the_view_and_delays_no_other) {
  const person& first = meet_a_demon();
  for (int n = 0; n < 98; ++n) meet_a_demon();
  const person& last = meet_a_demon();
  click("sysbt/bt0");
  click("people/content/bt20");
  robot().step(6);
  // Opened only 6 frames after the group of 100 unfolds. The portrait on the panel must be there
  // within 30 frames, whatever the cards are still waiting for.
  robot().click(card(first));
  robot().step(30);
  EXPECT_GT(at("info/content/face").shown_picture().width, 0);
  click("infobackbt/bt0");

  robot().wait(4);
  EXPECT_TRUE(has_portrait(card(first)) && !has_portrait(card(last)));
  at("people").scroll_to(node::bottom);
  robot().wait(2);
  EXPECT_TRUE(!has_portrait(card(first)) && has_portrait(card(last)));
  EXPECT_LT(std::ranges::count_if(at("people/content/bg20").children(), has_portrait), 30);
}

TEST_F(people, the_ranking_gives_a_tie_to_the_earlier_and_the_player_only_a_clear_lead) {
  person &earlier = meet({.realm = 6}), &later = meet({.realm = 6});
  while (w().persons.size() < 120) meet();
  for (int id = 0; id < w().persons.size(); ++id) {
    // With everybody else gone, only these two and the player compete for the 18 rows. Rows
    // without a holder stay, with a blank text and no name button.
    if (id != earlier.id && id != later.id) w().persons[id].set_leave(true);
  }
  w().player.set_level_l(6);
  // Equal power and equal age leave only their order to separate the two. The player, who merely
  // equals them, comes behind `earlier`.
  for (person* p : {&earlier, &later}) {
    p->atkmax = w().player.atkmax();
    p->age = w().player.age() + 1;
  }
  g->game.view().day_begins();
  click("sysbt/bt3");
  const std::vector<node> rows = at("ranking/content").children();
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows.front().name(), "p08");
  EXPECT_EQ(rows.front().find("text1").text(), af["pblank0"]);
  EXPECT_FALSE(rows.front().find("namebt").shown());

  EXPECT_EQ(text("ranking/content/p16/namebt/Text"), "Lian");
  EXPECT_EQ(text("ranking/content/p16/text1"), af["fami0"] + af["job0_1"]);
  EXPECT_FALSE(at("ranking/content/p16/namebt").interactable());
  click("ranking/content/p06/namebt");
  EXPECT_EQ(g->game.view().infonum(), earlier.id);
}

}  // namespace
}  // namespace annals
