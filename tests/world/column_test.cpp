/*
 * Tests the column of cards and the rules that tie the chosen card to what she may do: the phase,
 * the visits, the forced rest. The tests put the world into a state through its maps and setters,
 * run a refresh or choose an activity, and read the result from act, mydo and the calls that the
 * screen has recorded. Writing act or mydo straight into the maps bypasses set_act, which would
 * settle the phase by itself.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

using the_column = world_fixture;

TEST_F(the_column, deals_spirits_spouse_captor_and_stars_in_that_order) {
  person& starred = add_man();
  person& captor = add_man();
  person& spouse = add_man();
  person& late = add_man();
  starred.set_onstar(true);
  // The spouse is starred too but gets one card, in the place of a spouse. The dead man is starred
  // and gets none.
  spouse.force_star();
  late.set_live(false);
  late.force_star();
  w.ints.set(key::par, spouse.id);
  w.ints.set(key::act, captor.id);
  w.ints.set(key::mydo, phase::held);
  w.flags.set(key::swordsoul, true);
  w.flags.set(key::petsoul, true);
  w.column.showcrect();

  EXPECT_THAT(screen.cards_removed, ElementsAre(starred.id));
  EXPECT_THAT(w.column.cards(),
              ElementsAre(activity::sword_soul, activity::pet, spouse.id, captor.id, starred.id));
  EXPECT_EQ(w.mydo(), phase::held);
}

TEST_F(the_column, losing_the_card_of_her_companion_sends_her_travelling) {
  person& p = add_man();
  p.set_onstar(true);
  // Starring him twice must add one card only.
  p.set_onstar(true);
  w.set_act(p.id);
  w.refreshpbtface(p.id);
  p.set_onstar(false);
  // His card is gone by now, so this refresh must not reach the screen: faces_changed keeps its
  // single entry.
  w.refreshpbtface(p.id);

  EXPECT_THAT(screen.cards_added, ElementsAre(p.id));
  EXPECT_THAT(screen.faces_changed, ElementsAre(p.id));
  EXPECT_THAT(screen.cards_removed, ElementsAre(p.id));
  EXPECT_EQ(w.act(), activity::journey);
}

TEST_F(the_column, choosing_an_activity_settles_the_phase) {
  person& p = add_man();
  p.set_ftype(disposition::devoted);
  p.bday = 500;
  w.set_act(p.id);
  // A devoted man with no exp1 makes her wait, and choosing him sets bday back from 500 to 0. With
  // exp1 at 1 the same choice starts the drawing.
  EXPECT_EQ(w.mydo(), phase::waiting);
  EXPECT_EQ(p.bday, 0);
  p.set_exp1(1);
  w.set_act(p.id);
  EXPECT_EQ(w.mydo(), phase::drawing);

  w.set_mydo(phase::held);
  EXPECT_FALSE(w.column.visitb() || w.column.free_to_act());
  p.set_live(false);
  // Choosing a dead man falls back to the journey, and the held phase is over with it.
  w.set_act(p.id);
  EXPECT_EQ(w.act(), activity::journey);
  EXPECT_TRUE(w.column.visitb() && w.column.free_to_act());
}

TEST_F(the_column, she_draws_only_from_devoted_grown_men_within_her_skill) {
  // Makes the person devoted and sets her skill, so that a refusal comes from age, sex or the
  // sect's threshold, which is 30 for the beasts and 60 for the demonic sect.
  const auto cans = [&](person& p, int drawing) {
    p.set_ftype(disposition::devoted);
    w.ints.set(key::skill[skill::drawing], drawing);
    return w.column.cans(p);
  };
  person& youth = add_man();
  youth.age = 17;
  EXPECT_FALSE(cans(youth, 99));
  EXPECT_FALSE(cans(add_woman(), 99));
  EXPECT_FALSE(cans(add_man(sect::beasts), 29));
  EXPECT_TRUE(cans(add_man(sect::beasts), 30));
  EXPECT_FALSE(cans(add_man(sect::demonic), 59));
  EXPECT_TRUE(cans(add_man(sect::demonic), 60));
  // Asked without the helper: her skill is still 60, but this man is not devoted.
  EXPECT_FALSE(w.column.cans(add_man()));
}

TEST_F(the_column, forces_rest_below_three_tenths_of_her_power_unless_she_is_held) {
  const auto activity_at = [&](int power) {
    w.player.set_atk(power);
    w.column.refreshnowact();
    return w.act();
  };
  set_player_level({1, 0});
  w.ints.set(key::skill[skill::power], 40);
  ASSERT_EQ(w.player.atkmax(), 100);  // As a float, three tenths of it is a hair above 30.
  EXPECT_EQ(activity_at(30), activity::rest);
  EXPECT_FALSE(w.column.free_to_act());
  // One point more ends the rest, and she goes back to the journey without a new choice.
  EXPECT_EQ(activity_at(31), activity::journey);

  const person& captor = add_man();
  w.set_mydo(phase::held);
  w.set_act(captor.id);
  // At 1 of 100 she would be far below the limit, but while she is held the refresh leaves her
  // with her captor.
  EXPECT_EQ(activity_at(1), captor.id);
}

TEST_F(the_column, a_fond_healer_spares_her_the_rest) {
  set_player_level({3, 0});
  person& healer = add_man(sect::healers, {1, 0});
  healer.set_love(70);
  w.set_act(healer.id);
  w.player.set_atk(100);
  w.column.refreshnowact();
  // The refresh itself brings the cure. A power of 100 would send her to rest, but at love 70 the
  // healer raises it to 1280 first, and the activity stays his. At 69 the same power forces the
  // rest.
  EXPECT_EQ(w.player.atk(), 1280);
  EXPECT_EQ(w.act(), healer.id);
  EXPECT_THAT(own_records(healer), ElementsAre(rec(event::revived_by_healer, healer.titled())));

  healer.set_love(69);
  w.player.set_atk(100);
  w.column.refreshnowact();
  EXPECT_EQ(w.act(), activity::rest);
}

}  // namespace
}  // namespace annals
