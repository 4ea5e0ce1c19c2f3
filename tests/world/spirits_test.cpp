/*
 * Follows the sword and the pet from materials or egg to a soul, and then through the days spent
 * with them. Days pass through addday, or through tend_spirits and draw_from_pet where only that
 * step matters. Counters that would take decades are set just short of their mark, and the wake
 * helpers skip straight to a spirit with a soul.
 */
#include "world/spirits.h"

#include "support/world_fixture.h"
#include "world/day.h"

namespace annals {
namespace {

struct her_spirits : world_fixture {
  her_spirits() { script({}); }

  void pass_days(int count) {
    while (count-- > 0) addday(w);
  }
  void wake_sword_soul() {
    getsword(w);
    w.flags.set(key::swordsoul, true);
    w.column.addswordpetbt(spirit::sword_soul);
  }
  void wake_pet(pet_kind kind) {
    getegg(w);
    // getegg picks a kind itself, so this has to come after it. The birthday is put a year away to
    // keep it out of the way.
    w.ints.set(key::pet_type, kind);
    w.ints.set(key::petbriday, 365);
    w.flags.set(key::pet, true);
    w.flags.set(key::petsoul, true);
    w.column.addswordpetbt(spirit::pet);
  }
};

TEST_F(her_spirits, eight_materials_make_a_sword_and_forging_wakes_its_soul) {
  for (int grade = 1; grade < grade_count; ++grade) w.items.setr(grade, 2);
  tend_spirits(w);
  EXPECT_FALSE(can_forge(w));
  // Grade 0 completes the set of eight. The sword takes one of each, leaving 1 of the 2 at grade
  // 7.
  w.items.setr(0, 1);
  script({0.25f});
  tend_spirits(w);
  EXPECT_TRUE(can_forge(w));
  EXPECT_EQ(w.ints[key::act1max], 27375);
  EXPECT_EQ(w.items.count({gift_kind::material, 7}), 1);

  w.ints.set(key::act1max, 3);
  // Forging takes one exp a day: two days are paid for, the third is not, and she returns to the
  // journey with act1 kept at 2. One more paid day then reaches 3.
  w.player.set_exp(2);
  w.set_act(activity::forging);
  pass_days(3);
  EXPECT_EQ(w.act(), activity::journey);
  EXPECT_EQ(w.ints[key::act1], 2);

  w.player.set_exp(1);
  w.set_act(activity::forging);
  pass_days(1);
  EXPECT_THAT(world_types(), ElementsAre(event::sword_made, event::sword_soul_forged));
  EXPECT_THAT(w.column.cards(), ElementsAre(activity::sword_soul));
  EXPECT_EQ(w.floats[key::swordexpspeed], 2);
  EXPECT_EQ(w.player.atkmax(), 4);
  EXPECT_FALSE(can_forge(w));
}

TEST_F(her_spirits, an_egg_hatches_and_later_gains_a_soul) {
  getegg(w);
  EXPECT_TRUE(can_hatch(w));
  EXPECT_EQ(pet_kind{w.ints[key::pet_type]}, pet_kind::phoenix);
  w.ints.set(key::act2max, 1);
  w.player.set_exp(1);
  w.set_act(activity::hatching);
  script({0});
  pass_days(1);
  EXPECT_EQ(w.ints[key::petd], 18250);
  EXPECT_FALSE(can_hatch(w));

  // petd counts down to the soul; the hit is used up before that, on the young pet's luck.
  w.ints.set(key::petd, 2);
  script({hit});
  pass_days(2);
  EXPECT_THAT(world_types(),
              ElementsAre(event::egg_hatched, event::young_pet_luck, event::pet_gained_soul));
  EXPECT_THAT(w.column.cards(), ElementsAre(activity::pet));
}

TEST_F(her_spirits, those_of_a_past_life_keep_their_names_and_faces) {
  w.flags.set(key::oldsword, true);
  w.flags.set(key::oldpet, true);
  getsword(w);
  getegg(w);
  EXPECT_EQ(draws_used, 2);
  EXPECT_EQ(w.floats[key::sword_exp1], 36000);
  EXPECT_TRUE(w.flags[key::pet_yang]);
}

TEST_F(her_spirits, drawing_gives_yang_once_and_quickens_with_the_days) {
  wake_sword_soul();
  w.ints.set(key::sword_day, 9999);
  w.ints.set(key::swordbriday, 3);
  w.ints.set(key::skill[skill::drawing], 10);
  w.set_act(activity::sword_soul);
  pass_days(1);
  // The day draws at the old speed of 2, leaving 35998 of 36000; only then does the speed rise to
  // 5.74.
  EXPECT_EQ(w.player.exp(), 2);
  EXPECT_EQ(w.floats[key::sword_exp1], 35998);
  EXPECT_NEAR(w.floats[key::swordexpspeed], 5.74f, 0.001f);

  pass_days(2);
  script({hit});
  pass_days(1);
  // Four days in all: the first reaches 10000 days of practice, the birthday follows when its
  // countdown of 3 runs out, and the last brings the scripted luck. The yang is given just once.
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::spirit_yang_received), rec(event::sword_soul_milestone),
                          rec(event::sword_soul_birthday), rec(event::sword_soul_luck)));
  EXPECT_EQ(w.player.yang(), 20);
  EXPECT_EQ(w.player.lvups(), 105);
  EXPECT_THAT(screen.yang_givers, ElementsAre(activity::sword_soul));
}

TEST_F(her_spirits, a_pool_of_exactly_one_draw_does_not_stall) {
  wake_sword_soul();
  w.floats.set(key::sword_exp1, 0);
  w.set_act(activity::sword_soul);
  pass_days(1);
  // A day of waiting fills the pool with exactly 2, one day's draw, and that must be enough to
  // start drawing.
  EXPECT_EQ(w.mydo(), phase::drawing);
  EXPECT_EQ(w.player.exp(), 0);
  pass_days(1);
  EXPECT_EQ(w.player.exp(), 2);
  pass_days(1);
  EXPECT_EQ(w.mydo(), phase::waiting);
}

TEST_F(her_spirits, the_dragon_heals_and_the_phoenix_enlightens) {
  wake_pet(pet_kind::dragon);
  w.ints.set(key::pet_day, 10000);
  w.set_act(activity::pet);
  w.player.set_atk(0);
  script({}, hit);
  draw_from_pet(w);
  EXPECT_EQ(w.player.atk(), 1);

  w.ints.set(key::pet_type, pet_kind::phoenix);
  // Clearing petev0 lets a milestone be told again, now for the phoenix, but the yang is not given
  // twice.
  w.flags.set(key::petev0, false);
  draw_from_pet(w);
  EXPECT_EQ(w.player.lvups(), 105);
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::spirit_yang_received, 1), rec(event::dragon_milestone),
                          rec(event::dragon_luck), rec(event::phoenix_milestone),
                          rec(event::phoenix_luck)));
}

TEST_F(her_spirits, the_pet_complains_only_after_ten_years_alone) {
  wake_pet(pet_kind::dragon);
  w.ints.set(key::petbday, 3648);
  // Each day draws for the complaint and then for luck. The first hit tells nothing, as 3649 days
  // are short of ten years, 3650; on the second day both succeed.
  script({hit, miss, hit, hit});
  tend_spirits(w);
  tend_spirits(w);
  EXPECT_THAT(world_types(), ElementsAre(event::pet_neglected, event::pet_luck));
  EXPECT_EQ(w.floats[key::pet_exp1], 36000);

  w.ints.set(key::petbriday, 1);
  w.set_act(activity::pet);
  pass_days(1);
  EXPECT_THAT(world_types(), Contains(event::pet_birthday));
  EXPECT_EQ(w.ints[key::petbday], 0);
}

}  // namespace
}  // namespace annals
