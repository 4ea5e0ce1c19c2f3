/*
 * Runs practice between the player and a companion one day at a time and checks what it moves,
 * tells and changes. The couple struct makes the companion the current activity; the tests then
 * set the counters so that the day of interest is close, script its draws and call practise_with.
 * Table tests build a new couple for each row, so that no row sees another's days.
 */
#include "world/practice.h"

#include "support/world_fixture.h"

namespace annals {
namespace {

/// The player with a devoted companion whose pool holds 5, and who gives 1 in a day.
struct couple : small_world {
  explicit couple(sect fami = sect::swords) : p(add_man(fami)) {
    p.set_ftype(disposition::devoted);
    p.set_exp1(5);
    p.yang = false;
    w.set_act(p.id);
    script({});
  }

  void hold_her(int days_so_far) {
    w.set_mydo(phase::held);
    w.ints.set(key::act4, days_so_far);
  }

  person& p;
};

struct pair_practice : ::testing::Test, couple {};

TEST_F(pair_practice, moves_experience_from_the_pool_to_both) {
  p.yang = true;
  p.slove = 2;
  practise_with(w, p);

  EXPECT_EQ(w.player.exp(), 1);
  EXPECT_EQ(p.exp(), 1);
  // Both gain a point, but only one leaves the pool.
  EXPECT_EQ(p.exp1(), 4);
  EXPECT_EQ(p.sday, 1);
  EXPECT_EQ(p.love(), 2);
  EXPECT_EQ(w.player.yang(), 1);
  EXPECT_EQ(w.mydo(), phase::drawing);
}

TEST_F(pair_practice, draws_a_full_pool_that_is_less_than_a_days_worth) {
  // After 146000 days of practice a day's draw is more than the pool can hold. She must then get
  // the whole pool, 10, instead of waiting for more.
  p.sday = 7300 * 20;
  p.set_exp1(p.exp1max());
  practise_with(w, p);
  EXPECT_EQ(w.player.exp(), 10);
  EXPECT_EQ(w.mydo(), phase::waiting);
}

TEST_F(pair_practice, waiting_fills_the_pool_and_counts_towards_an_event) {
  p.set_ftype(disposition::plain);
  // Two quiet days bring act1 to 2; the third finds the limit reached, draws for an event and
  // starts the count again.
  p.act1day = 2;
  practise_with(w, p);
  practise_with(w, p);
  EXPECT_EQ(p.exp1(), 5 + 2 * p.exps);
  EXPECT_EQ(draws_used, 0);
  EXPECT_EQ(w.player.exp(), 0);

  practise_with(w, p);
  EXPECT_GT(draws_used, 0);
  EXPECT_EQ(p.act1, 0);
}

TEST_F(pair_practice, a_century_of_full_love_binds_for_life_once) {
  p.set_love(100);
  // A hundred years of 365 days are 36500. The first day ends at 36499, the second reaches the
  // mark, and the third passes it without another record. Refilling the pool keeps each of them a
  // day of practice.
  p.sday = 36498;
  p.set_exp1(10);
  practise_with(w, p);
  EXPECT_TRUE(w.lovers.empty());
  for (int day = 0; day < 2; ++day) {
    p.set_exp1(10);
    practise_with(w, p);
  }
  EXPECT_THAT(w.lovers, ElementsAre(p.id));
  EXPECT_THAT(world_records(), ElementsAre(rec(event::bound_for_life, p.id)));
}

TEST_F(pair_practice, the_heartless_way_wavers_at_the_brink) {
  p.addtag(trait::passionless);
  p.set_love(99);
  p.set_lust(40);
  // Keeps the day from adding love, so that it stays at 99.
  p.slove = 0;
  script({miss, hit});
  practise_with(w, p);
  EXPECT_THAT(world_records(), ElementsAre(rec(event::heart_on_the_brink, p.id)));
}

TEST(walking_in, tells_the_tie_and_the_manner_of_the_newcomer) {
  struct row {
    sect fami;
    float sworn_draw;
    int age, tie, manner;
  };
  for (const row r : {row{sect::swords, 0.6f, 18, 3, 4}, row{sect::houses, 0.6f, 9999, 2, 4},
                      row{sect::monks, 0.6f, 9999, 4, 5}, row{sect::wanderers, 0.6f, 18, 3, 3}}) {
    couple t(r.fami);
    t.p.age = r.age;
    t.script({t.hit, r.sworn_draw}, 0.5f);
    practise_with(t.w, t.p);

    // The companion is person 0, so the newcomer is person 1, and the same record has to appear in
    // the newcomer's own history.
    const told expected = rec(event::relative_walked_in, t.p.id, r.tie, 1, r.manner);
    EXPECT_THAT(t.world_records(), ElementsAre(expected));
    EXPECT_THAT(t.own_records(t.w.persons[1]), ElementsAre(expected));
    EXPECT_EQ(t.p.cc, 1);
  }
}

TEST(companions_birthday, is_told_by_how_they_stand) {
  const auto told_when = [](auto arrange) {
    couple t;
    t.p.birthm = 3;
    t.p.birthd = 10;
    arrange(t);
    practise_with(t.w, t.p);
    return t.world_types().at(0);
  };
  EXPECT_EQ(told_when([](couple& t) { t.p.set_love(48); }), event::companion_birthday);
  EXPECT_EQ(told_when([](couple& t) { t.p.set_love(49); }), event::dear_companion_birthday);
  EXPECT_EQ(told_when([](couple& t) { t.p.age = 17; }), event::child_birthday);
  EXPECT_EQ(told_when([](couple& t) { t.p.addflag(flag::unfeeling); }),
            event::sealed_heart_birthday);
  EXPECT_EQ(told_when([](couple& t) { t.hold_her(0); }), event::captor_birthday);
}

TEST(seclusion, the_weaker_tries_to_leave_every_thirty_first_day) {
  struct row {
    float luck;
    event told;
    phase after;
    int atk;
  };
  for (const row r : {row{0.005f, event::slipped_away, phase::waiting, 5},
                      row{0.49f, event::escape_foiled, phase::held, 5},
                      row{0.79f, event::escape_punished, phase::held, 1},
                      row{0.8f, event::pleaded_in_vain, phase::held, 5}}) {
    couple t;
    t.p.set_level_s(8);
    t.p.set_atk(9);
    t.w.player.set_atk(5);
    // The first day makes it 30 and draws nothing; the second is the thirty-first, when she makes
    // her attempt and the count returns to 0.
    t.hold_her(29);
    t.script({r.luck});
    practise_with(t.w, t.p);
    EXPECT_EQ(t.draws_used, 0);
    practise_with(t.w, t.p);

    EXPECT_THAT(t.world_records(), ElementsAre(rec(r.told, t.p.titled())));
    EXPECT_EQ(t.w.mydo(), r.after);
    EXPECT_EQ(t.w.player.atk(), r.atk);
    EXPECT_EQ(t.w.player.exp(), 2);
    EXPECT_EQ(t.w.ints[key::act4], 0);
  }
}

TEST_F(pair_practice, fighting_free_ends_a_marriage_with_the_captor) {
  // A marriage is stored on both sides, so both are set here and both must be cleared below.
  p.par = the_player;
  w.ints.set(key::par, p.id);
  w.refreshpbtlove(p.id);
  hold_her(30);
  practise_with(w, p);

  EXPECT_THAT(world_types(), ElementsAre(event::fought_free, event::marriage_dissolved));
  EXPECT_EQ(draws_used, 1);
  EXPECT_EQ(w.act(), activity::journey);
  EXPECT_EQ(w.player.atk(), 1);
  EXPECT_EQ(w.ints[key::par], nobody);
  EXPECT_EQ(p.par, nobody);
  EXPECT_TRUE(w.column.cards().empty());
  EXPECT_TRUE(w.column.visitb());
}

}  // namespace
}  // namespace annals
