/*
 * Checks how bonds between persons form, give way and affect others. Love is kept at both ends, in
 * `frs` of the one who loves and `refrs` of the one who is loved, and the tests look at both.
 * Parents and masters decide who counts as kin, who inherits an enmity and how a wedding guest
 * behaves.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

using relations = world_fixture;

TEST_F(relations, nobody_under_age_has_or_is_a_sweetheart) {
  person &grown = add_man(), &dear = add_woman(), &child = add_woman();
  child.age = 17;
  grown.setfriends(dear.id);
  script({}, hit);
  // Each way of falling in love is tried in both directions. A refused attempt must also leave the
  // existing sweetheart in place.
  for (const auto court : {&person::setfriends, &person::setfriends0, &person::fallin}) {
    (grown.*court)(child.id);
    (child.*court)(grown.id);
  }
  EXPECT_TRUE(child.frs.empty() && child.refrs.empty());
  EXPECT_TRUE(grown.frs.contains(dear.id));
}

TEST_F(relations, a_new_love_joins_replaces_or_passes_by_temperament) {
  // Each row gives the number of sweethearts after two courtships and whether the second was
  // accepted: the fickle keep both, the clever swap the first for the second, the faithful keep
  // the first.
  const std::tuple<trait, int, bool> temperaments[] = {
      {trait::fickle, 2, true}, {trait::clever, 1, true}, {trait::faithful, 1, false}};
  script({}, hit);
  for (const auto& [temperament, sweethearts, takes_new] : temperaments) {
    person &p = add_woman(), &first = add_man(), &second = add_man();
    p.addtag(temperament);
    p.fallin(first.id);
    p.fallin(second.id);
    EXPECT_EQ(p.frs.size(), sweethearts);
    EXPECT_EQ(second.refrs.contains(p.id), takes_new);
    EXPECT_EQ(first.refrs.contains(p.id), p.frs.contains(first.id));
  }
}

TEST_F(relations, kinship_counts_shared_ancestors_and_survives_a_circle) {
  person &elder = add_man(), &parent = add_man(), &child = add_woman(), &uncle = add_man();
  elder.age = 90, parent.age = 60;
  parent.fa = uncle.fa = elder.id;
  child.fa = parent.id;
  // Closes the circle child, parent, elder, child. A search that climbs through fathers without a
  // stop would never end.
  elder.fa = child.id;
  person& master = add_man();
  child.ma = master.id;
  EXPECT_TRUE(w.checkrela(child.id, uncle.id, society::kinship::blood));
  EXPECT_FALSE(w.checkrela(child.id, master.id, society::kinship::blood));
  EXPECT_TRUE(w.checkrela(master.id, child.id, society::kinship::lineage));
}

TEST_F(relations, a_killer_becomes_the_enemy_of_the_family_and_of_the_players_lovers) {
  person &victim = add_man(), &killer = add_man(), &mother = add_woman(), &lover = add_man();
  // With the player as master of the victim, the enmity also reaches the player's own list and,
  // through `lovers`, the lover.
  victim.mo = mother.id, victim.ma = the_player;
  w.lovers.insert(lover.id);
  mother.setfriends(killer.id);
  victim.relaen(killer.id);
  EXPECT_TRUE(mother.ens.contains(killer.id) && mother.frs.empty());
  EXPECT_TRUE(w.ens.contains(killer.id) && lover.ens.contains(killer.id));

  // Neither someone beloved nor the player can become a lover's enemy, so the killer remains the
  // only one.
  victim.addtag(trait::beloved);
  lover.addens(victim.id);
  lover.addens(the_player);
  EXPECT_EQ(lover.ens.size(), 1);
}

TEST_F(relations, a_giver_spares_only_what_is_not_needed) {
  person& p = add_man(sect::forge, {3, 0});
  // The single material and the single pill are held back, which leaves the gem. With two of
  // material 7 one is spare, and only the lavish giver parts with it. `getgift` merely names the
  // gift: the one gem is offered again in the last call.
  p.rs[7] = p.dans[2] = p.gs[5] = 1;
  EXPECT_EQ(p.getgift(generosity::lavish), (gift{gift_kind::gem, 5}));
  EXPECT_EQ(p.getgift(generosity::modest), std::nullopt);
  p.rs[7] = 2;
  EXPECT_EQ(p.getgift(generosity::lavish), (gift{gift_kind::material, 7}));
  EXPECT_EQ(p.getgift(generosity::fair), (gift{gift_kind::gem, 5}));
}

TEST_F(relations, a_wedding_brings_gifts_and_admirers) {
  person &bride = add_woman(), &master = add_man(), &pupil = add_man(), &far = add_man(sect::forge);
  bride.ma = master.id, pupil.ma = bride.id;
  master.gs[1] = 1;
  for (person* admirer : {&master, &pupil, &far}) admirer->setfriends(bride.id);
  bride.wedding();
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::lovelorn_master_wedding_gift, master.id, bride.id, 0, 1),
                          rec(event::apprentice_shunned_wedding, pupil.id, bride.id),
                          rec(event::admirer_came_from_afar, far.titled(), bride.id)));
  // The difference starts at -1. It reaches 1 only if the gem moves; had the master kept his, it
  // would be 0.
  EXPECT_EQ(bride.gs[1] - master.gs[1], 1);
}

}  // namespace
}  // namespace annals
