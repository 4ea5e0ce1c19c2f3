/*
 * Checks the values that follow from a person's standing, traits and feelings. Each test adds
 * people to a small world, calls setters on them and reads what changed at once: derived fields,
 * the other person's side of a bond, and the world's records. Where chance decides, the draws are
 * scripted first.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

using cultivation = world_fixture;
using feelings = world_fixture;

TEST_F(cultivation, traits_and_pills_change_the_derived_values) {
  person& p = add_man(sect::demonic, {6, 1});
  EXPECT_EQ(p.job, rank::senior);
  for (const trait t : {trait::sword_bones, trait::wounded, trait::dao_body, trait::demonic_arts,
                        trait::passionless}) {
    p.addtag(t);
  }
  p.set_dan(2);
  p.set_fu(3);
  EXPECT_EQ(p.atkmax, 612000);
  EXPECT_FLOAT_EQ(p.exps, 8.8f);
  EXPECT_EQ(p.lvups, 39);
  EXPECT_EQ(p.lvupd, 17);

  // The setters bring the derived values up to date themselves, so no other call is needed before
  // reading lvups.
  p.set_feel(500);
  EXPECT_EQ(p.lvups, 100);
  p.set_level_l(12);
  EXPECT_EQ(p.level_l(), ascended_realm);
  EXPECT_EQ(p.lvupd, 0);
  EXPECT_FLOAT_EQ(p.exps, 8.8f) << "the daily gain does not follow the realm";
}

TEST_F(cultivation, a_lost_stage_falls_to_the_peak_of_the_realm_below) {
  // The lowest standing stays where it is. From {2, 0} the fall goes to stage 8 of realm 1 and
  // from {3, 0} to stage 2 of realm 2, as the realms differ in length.
  const std::pair<level, level> falls[] = {
      {{0, 0}, {0, 0}}, {{1, 9}, {1, 8}}, {{2, 0}, {1, 8}}, {{3, 0}, {2, 2}}};
  for (const auto& [from, to] : falls) {
    person& p = add_man(sect::forge, from);
    p.sublvs();
    EXPECT_EQ(p.standing(), to);
    EXPECT_EQ(p.atkmax, dns::baseatk[to]);
  }
}

TEST_F(cultivation, washing_takes_the_last_root_of_a_run_that_wraps) {
  person& p = add_man();
  p.set_linggen(5);
  // The run is 3, 4 and then 0, since it wraps after the fifth root and not after the eighth. Its
  // last root is therefore 0, and washing clears that one.
  p.lgs = {true, false, false, true, true};
  p.wash();
  EXPECT_EQ(p.lgs, (table<bool, 8>{false, false, false, true, true}));
  EXPECT_EQ(p.linggen(), 4);
}

TEST_F(feelings, love_stops_at_what_the_person_can_give) {
  const auto fullest = [](person& p) { return p.set_love(150), p.love(); };
  EXPECT_EQ(fullest(add_man(sect::forge)), 100);
  EXPECT_EQ(fullest(add_man(sect::wanderers)), 99);

  person &husband = add_man(sect::forge), &wife = add_woman(sect::forge);
  husband.par = wife.id;
  wife.par = husband.id;
  EXPECT_EQ(fullest(husband), 69);
  EXPECT_EQ(fullest(wife), 100);
  // A new grudge lowers the love that is already there, from 100 to 30, without another set_love.
  wife.addens(the_player);
  EXPECT_EQ(wife.love(), 30);
  husband.addflag(flag::predestined);
  EXPECT_EQ(fullest(husband), 100);
}

TEST_F(feelings, a_man_who_grows_fond_gives_up_his_sweethearts) {
  person &p = add_man(sect::forge), &sweetheart = add_woman();
  p.setfriends(sweetheart.id);
  p.set_love(80);
  EXPECT_EQ(p.ftype(), disposition::fond);
  // The bond is kept on both sides, in frs and in the other's refrs, and both must be cleared.
  EXPECT_TRUE(p.frs.empty() && sweetheart.refrs.empty());
  EXPECT_THAT(world_records(), ElementsAre(rec(event::gave_up_sweethearts, p.titled())));
}

TEST_F(feelings, the_passionless_lose_either_a_realm_or_their_heart) {
  person &yields = add_man(sect::talismans, {2, 3}), &seals = add_man(sect::talismans, {2, 3});
  // One draw for each of the two: the hit costs the first a realm, from {2, 3} to {1, 3}, and the
  // miss brings the second's love to 0.
  script({hit, miss});
  for (person* p : {&yields, &seals}) {
    p->addtag(trait::passionless);
    p->set_love(100);
    // Without lust the love stops at 99 and nothing is decided. With a lust of 50 the next attempt
    // at 100 forces the choice.
    EXPECT_EQ(p->love(), 99);
    p->set_lust(50);
    p->set_love(100);
  }
  EXPECT_THAT(world_types(), ElementsAre(event::heart_chosen_over_the_way, event::heart_sealed));
  EXPECT_EQ(yields.standing(), (level{1, 3}));
  EXPECT_EQ(seals.love(), 0);
}

TEST_F(feelings, a_monk_gives_the_yang_of_the_realm_that_he_falls_to) {
  person& monk = add_man(sect::monks, {2, 0});
  monk.lostyang();
  // The second call leaves no record, so the yang is given once.
  monk.lostyang();
  EXPECT_THAT(world_records(), ElementsAre(rec(event::yang_received, monk.id, 6)));
  EXPECT_EQ(w.ints[key::yang], 4);
}

TEST_F(feelings, the_eleventh_star_is_refused) {
  // Runs once more than most_stars, so the person at index 10 is the one refused.
  for (int i = 0; i <= dns::most_stars; ++i) add_man().set_onstar(true);
  EXPECT_FALSE(w.persons[10].onstar());
  EXPECT_EQ(screen.tips.size(), 1u);
  // A death frees a place among the stars.
  w.persons[0].set_live(false);
  w.persons[10].set_onstar(true);
  EXPECT_TRUE(w.persons[10].onstar());
}

}  // namespace
}  // namespace annals
