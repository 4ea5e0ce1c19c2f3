/*
 * Checks the heroine's own figures: power, breakthroughs, yang, grief and items. The tests set her
 * state in a new world, fix the coming draws with script where luck matters, and compare her
 * figures with the records, tips and endings put out. Draws are used up in order, so a script has
 * to match the sequence in which luck is asked for.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

using the_heroine = world_fixture;

TEST_F(the_heroine, power_grows_with_skill_sword_and_soul) {
  set_player_level({2, 0});
  w.ints.set(key::skill[skill::power], 5);
  // The figures fit a tenth more per level of skill: 160 at this level times 1.5 is 240. Sword and
  // soul together then multiply by 4, giving 960.
  EXPECT_EQ(w.player.atkmax(), 240);
  w.flags.set(key::sword, true);
  w.flags.set(key::swordsoul, true);
  EXPECT_EQ(w.player.atkmax(), 960);

  set_player_level({8, 3});
  w.ints.set(key::skill[skill::power], 99);
  EXPECT_NEAR(w.player.atkmax(), 348'800'000, 100);
}

TEST(her_breakthrough, advances_or_blocks_at_the_peak) {
  struct row {
    level from;
    int lvups;
    float luck;
    level to;
    int lvups_after;
    told record;
  };
  constexpr event won = event::player_broke_through, lost = event::player_breakthrough_failed;
  // A draw wins when it is below lvups / 100: 0.64 passes at 65, 0.61 fails at 60, and even 0
  // fails at 0. A win costs 5 lvups, or 1 in realm 8. A failed step into the next realm still
  // moves her to the peak, as from {0, 8} to {0, 9}, and adds 5; other failures change neither.
  const row rows[] = {
      {{0, 0}, 100, 0.999f, {0, 1}, 95, rec(won, 0, 1)},
      {{0, 0}, 0, 0, {0, 0}, 0, rec(lost, 0, 1)},
      {{0, 8}, 60, 0.61f, {0, 9}, 65, rec(lost, 1, 0)},
      {{0, 9}, 65, 0.64f, {1, 0}, 60, rec(won, 1, 0)},
      {{3, 1}, 25, 0.3f, {3, 1}, 25, rec(lost, 3, 2)},
      {{3, 2}, 20, 0.3f, {3, 3}, 25, rec(lost, 4, 0)},
      {{8, 1}, 7, 0, {8, 2}, 6, rec(won, 8, 2)},
  };
  for (const row& r : rows) {
    small_world t;
    t.set_player_level(r.from);
    t.w.player.set_lvups(r.lvups);
    t.script({r.luck});
    t.w.player.set_exp(dns::exp[r.from.realm] - 1);
    EXPECT_EQ(t.draws_used, 0);
    t.w.player.add_exp(1);

    const bool advanced = r.record[0] == static_cast<int>(won);
    EXPECT_THAT(t.world_records(), ElementsAre(r.record));
    EXPECT_EQ(t.w.player.standing(), r.to);
    EXPECT_EQ(t.w.player.lvups(), r.lvups_after);
    EXPECT_EQ(t.w.player.exp(), 0);
    // A failure that moves her to the peak leaves atk at the base of the old level.
    EXPECT_EQ(t.w.player.atk(), dns::baseatk[advanced ? r.to : r.from]);
    EXPECT_THAT(t.screen.sounds, ElementsAre(advanced ? sound::win : sound::duang));
  }
}

TEST_F(the_heroine, is_comforted_by_the_first_monk_whose_draw_succeeds) {
  for (const int realm : {0, 1, 1, 1}) add_man(sect::monks, {realm, 0}).set_love(91);
  // At 0 the breakthrough fails, which lets a monk step in. The fourth monk's draw would hit too,
  // so the single record shows that the search ends at the first success.
  w.player.set_lvups(0);
  script({miss, miss, hit}, hit);
  w.player.set_exp(1000);
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::comforted_by_a_monk, 0, 1, w.persons[2].titled())));
}

TEST_F(the_heroine, ascends_and_leaves_her_admirers_behind) {
  for (const int realm : {8, 6, 5}) add_man(sect::swords, {realm, 0}).set_love(71);
  add_man().set_love(70);
  add_woman().set_love(100);
  set_player_level({8, 2});
  script({hit});
  w.player.set_exp(2e6f);

  // The distance is not a plain difference of realms: 8, 6 and 5 give 1, 2 and 3.
  const auto left = [&](int id, int distance) {
    return rec(event::left_behind_by_ascension, w.persons[id].titled(), distance);
  };
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::player_ascended), left(0, 1), left(1, 2), left(2, 3)));
  EXPECT_EQ(w.player.level_l(), ascended_realm);
  w.questions.dayevent();
  EXPECT_EQ(screen.endings, 1);
}

TEST_F(the_heroine, spends_yang_on_skills_up_to_their_limit) {
  w.player.set_yang(3);
  w.ints.set(key::skill[skill::travel], 98);
  w.player.useyang_skill(skill::travel);
  w.player.useyang_skill(skill::travel);
  w.player.useyang_lvup();

  EXPECT_EQ(w.player.skill_level(skill::travel), 99);
  EXPECT_EQ(w.player.yang(), 1);
  EXPECT_EQ(w.player.lvups(), 105);
  EXPECT_THAT(screen.tips, ElementsAre(dns::af["lvmax"]));
}

TEST_F(the_heroine, grief_dulls_costs_a_stage_or_steels) {
  set_player_level({0, 1});
  // The same 0.5 ends differently: the second loss takes her from stage 1 to 0, and the third,
  // with no stage left to take, adds 30 to lvups.
  script({0.39f, 0.5f, 0.5f});
  for (int loss = 0; loss < 3; ++loss) w.reladead(rela::spouse, 7);
  w.relaleave(rela::master, 8);

  EXPECT_THAT(world_records(), ElementsAre(rec(event::player_grief_dulled, 3, 7),
                                           rec(event::player_grief_cost_a_stage, 3, 7),
                                           rec(event::player_grief_steeled, 3, 7),
                                           rec(event::player_sorrow_at_leaving, 4, 8)));
  EXPECT_EQ(w.player.level_s(), 0);
  EXPECT_EQ(w.player.lvups(), 95 - 10 + 30 - 10);
}

TEST_F(the_heroine, uses_an_item_only_when_it_does_something) {
  set_player_level({2, 0});
  w.items.setdan(pill::healing, 3);
  w.player.set_atk(140);
  w.items.heals();
  EXPECT_EQ(w.player.atk(), 156);
  w.items.heals();
  // A pill heals 16, a tenth of 160, up to the maximum: 140, 156, 160. The third call finds her
  // full and keeps the pill.
  w.items.heals();
  EXPECT_EQ(w.player.atk(), 160);
  EXPECT_EQ(w.items.count({gift_kind::pill, pill::healing}), 1);

  w.items.setdan(3, 2);
  w.player.set_lvups(99);
  w.items.usedans();
  w.items.usedans();
  EXPECT_EQ(w.player.lvups(), 104);
  EXPECT_EQ(w.items.count({gift_kind::pill, 3}), 1);

  w.items.setg(1, 1);
  w.items.usegs(1);
  w.items.usegs(1);
  EXPECT_EQ(w.player.exp(), 1090);
}

TEST_F(the_heroine, stores_things_beyond_the_top_grade_as_of_that_grade) {
  w.items.setg(8, 1);
  w.items.setr(9, 1);
  // Index 9 stays as it is for a pill, while gems and materials of grades 8 and 9 fall back to 7.
  w.items.setdan(9, 1);
  EXPECT_THAT(screen.stocks, ElementsAre(gift{gift_kind::gem, 7}, gift{gift_kind::material, 7},
                                         gift{gift_kind::pill, 9}));
  EXPECT_EQ(w.ints[int_key("g7")] + w.ints[int_key("r7")], 2);
}

}  // namespace
}  // namespace annals
