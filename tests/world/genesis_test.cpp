/*
 * Checks make_world, which turns what is left of one life into the start of the next. Empty helps
 * mean a first life, which starts from defaults; otherwise looks, settings and lovers are carried
 * over. Returning lovers take the lowest ids, in the order they were added, and masters are then
 * made for the posts still open.
 */
#include "world/genesis.h"

#include <set>

#include "support/world_fixture.h"

namespace annals {
namespace {

struct genesis : world_fixture {
  person& add_lover(sect fami, int namel = 0) {
    person& p = add_man(fami);
    p.namel = namel;
    // Membership in this set decides who returns; somebody merely present in the old world does
    // not.
    w.lovers.insert(p.id);
    return p;
  }

  // A set drops repeats, so eight entries mean eight different names.
  std::set<int> house_names() const {
    std::set<int> names;
    for (int house = 0; house < house_count; ++house) names.insert(w.ints[key::house_name[house]]);
    return names;
  }
};

TEST_F(genesis, a_first_life_starts_from_the_defaults_among_eleven_unmet_masters) {
  w.helps.clear();
  w.sf.set(setting::music, 1);
  make_world(w);

  EXPECT_EQ(w.helps[key::name], dns::af["fname"]);
  EXPECT_EQ(w.ints[key::mouth], 14);
  EXPECT_EQ(w.sf[setting::gamespeed], 1);
  EXPECT_EQ(w.sf[setting::music], 1);
  EXPECT_EQ(std::tuple(w.player.age(), w.player.lvups(), w.act()),
            std::tuple(20, 100, activity::journey));
  EXPECT_EQ(w.player.atk(), w.player.atkmax());
  EXPECT_TRUE(w.canmarry());
  EXPECT_EQ(house_names().size(), 8u);
  ASSERT_EQ(w.persons.size(), 11);
  for (const person& p : w.persons) EXPECT_TRUE(!p.d() && p.level_l() == last_realm);
  EXPECT_TRUE(w.persons[w.ints[key::paragon[sect::monks]]].has(trait::monk_paragon));
  EXPECT_EQ(w.persons[w.ints[key::leader[sect::beasts]]].fami(), sect::beasts);
}

TEST_F(genesis, a_rebirth_keeps_her_looks_and_only_the_spirits_bound_to_her) {
  w.ints.set(key::hair_color, 2);
  w.ints.set(key::petnamef, 5);
  w.ints.set(key::swordnamef, 6);
  // This flag lets the pet keep its name, 5, as an old companion; nothing similar is set for the
  // sword, whose name falls to 0.
  w.flags.set(key::petev0, true);
  w.sf.set(setting::gamespeed, 3);
  make_world(w);

  EXPECT_EQ(w.helps[key::name], "Lian");
  EXPECT_EQ(std::pair(w.ints[key::bird], w.ints[key::hhue]), std::pair(30, 138));
  EXPECT_EQ(std::pair(w.flags[key::oldpet], w.ints[key::petnamef]), std::pair(true, 5));
  EXPECT_EQ(std::pair(w.flags[key::oldsword], w.ints[key::swordnamef]), std::pair(false, 0));
  EXPECT_FALSE(w.ints.contains(key::prelovers));
  EXPECT_EQ(w.sf[setting::gamespeed], 3);
}

TEST_F(genesis, lifelong_lovers_come_back_predestined) {
  // She is no lover and does not return, so the monk, who has id 1 here, becomes id 0 in the new
  // life and those after him move down by one too.
  add_woman();
  person& monk = add_lover(sect::monks, 7);
  monk.tags.insert(trait::dao_body);
  monk.tags.insert(trait::wounded);
  add_lover(sect::demonic).tags.insert(trait::demon_twin);
  for (int n = 0; n < 2; ++n) add_lover(sect::forge).tags.insert(trait::demon_sovereign);
  make_world(w);

  EXPECT_EQ(w.ints[key::prelovers], 4);
  // One of the returned lovers already leads the demonic sect, so ten masters are made instead of
  // the eleven of a first life.
  EXPECT_EQ(w.persons.size(), 4 + 10);
  for (int id = 0; id < 4; ++id) {
    person& p = w.persons[id];
    EXPECT_TRUE(p.has(flag::predestined) && p.has(trait::past_life) && !p.d() && w.ismale(id));
    EXPECT_EQ(std::pair(p.love(), p.ftype()), std::pair(99.0f, disposition::devoted));
    EXPECT_EQ(p.has(flag::reborn_twin), id == 1);
    EXPECT_EQ(std::pair(p.atk(), p.atkmax), std::pair(0, dns::baseatk[p.standing()]));
    EXPECT_EQ(p.lvups, dns::lvup[p.standing()]);
  }
  const person& layman = w.persons[0];
  EXPECT_TRUE(layman.fami() >= sect::forge && layman.fami() <= sect::talismans);
  EXPECT_TRUE(layman.namel == 7 && layman.has(trait::dao_body) && !layman.has(trait::wounded));
  EXPECT_EQ(w.ints[key::leader[sect::demonic]], 2);
  EXPECT_TRUE(w.persons[2].has(trait::demonic_arts));
  EXPECT_EQ(w.persons[3].fami(), sect::forge);
}

TEST_F(genesis, reborn_heirs_name_the_houses_however_many_they_are) {
  // Nine different names compete for eight houses, which are numbered by first appearance: 20 gets
  // 0, 21 gets 1, and the second 20 gets 0 again. Name 28 comes too late for a house of its own
  // and stays with its type, 28 % 8 = 4.
  for (const int name : {20, 21, 20, 22, 23, 24, 25, 26, 27, 28}) {
    add_lover(sect::houses, name).type = name % house_count;
  }
  make_world(w);

  EXPECT_THAT(house_names(), ElementsAre(20, 21, 22, 23, 24, 25, 26, 27));
  std::vector<int> houses;
  for (int id = 0; id < 10; ++id) houses.push_back(w.persons[id].type);
  EXPECT_THAT(houses, ElementsAre(0, 1, 0, 2, 3, 4, 5, 6, 7, 4));
  EXPECT_EQ(std::pair(w.persons[0].job, w.persons[2].job), std::pair(rank::elder, rank::senior));
}

}  // namespace
}  // namespace annals
