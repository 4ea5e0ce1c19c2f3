/*
 * Checks gifts, visits and attacks by making the real calls on a small world, then reading back
 * the records, the people's state and the tips on the screen. A test arranges the people and
 * scripts the random draws before the call, because the call uses the draws up in order. The
 * tables build a new small_world for each row, so no feeling or stock carries over, while calls
 * made on one person within a test add up.
 */
#include "world/dealings.h"

#include "support/world_fixture.h"

namespace annals {
namespace {

using enum gift_kind;

// Puts the item in stock before sending it, since the senders take from the stock. Whatever is
// neither gem nor material goes to senddan. If the taker is away, the item stays in stock.
void give(simulation& w, person& p, gift item) {
  w.items.addgift(item);
  (item.kind == gem ? sendg : item.kind == material ? sendr : senddan)(w, p, item.index);
}

struct dealing : world_fixture {
  dealing() { script({}); }
};

TEST(her_gifts, count_for_what_they_are_worth_to_the_taker) {
  struct row {
    gift item;
    event told;
    float love;
    bool welcome_to_an_enemy;
  };
  // The last column follows worth: rows worth 10 or more are taken even by an enemy, those worth 5
  // or less are not. Gem 5 brings 20 and is welcome, gem 3 brings 5 and is spurned.
  const row rows[] = {
      {{gift_kind::pill, 11}, event::gave_talisman, 21, true},
      {{gift_kind::pill, 0}, event::gave_healing_pill, 10, true},
      {{gift_kind::pill, 6}, event::gave_breakthrough_pill, 16, true},
      {{gift_kind::pill, 10}, event::gave_root_washing_pill, 50, true},
      {{gift_kind::pill, 2}, event::gave_spare_pill, 1.2f, false},
      {{gem, 6}, event::gave_gem, 40, true},
      {{gem, 5}, event::gave_gem, 20, true},
      {{gem, 3}, event::gave_gem, 5, false},
      {{gem, 0}, event::gave_poor_gem, 0.625f, false},
      {{material, 1}, event::gave_material, 20, true},
      {{material, 2}, event::gave_spare_material, 1, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.told));
    small_world t;
    // Makes a new person on each call, so the enemy's result does not build on love won by the
    // first taker. The one piece of material 2 set here makes another of it a spare worth 1, while
    // material 1 is worth 20.
    const auto give_to_newcomer = [&](bool enemy) -> person& {
      person& p = t.add_man(sect::swords, {5, 0});
      p.set_linggen(4);
      p.lgs[0] = p.lgs[1] = true;
      p.set_atk(1);
      p.rs[2] = 1;
      if (enemy) p.ens.insert(the_player);
      give(t.w, p, r.item);
      return p;
    };
    t.script({});
    const person& taker = give_to_newcomer(false);
    EXPECT_THAT(t.own_types(taker), ElementsAre(r.told));
    EXPECT_FLOAT_EQ(taker.love(), r.love);

    // An accepted gift gives an enemy two records, the usual one and enemy_unmoved; a refused one
    // gives just gift_spurned. Either way the gift is gone from the stock.
    const std::vector<event> taken{r.told, event::enemy_unmoved}, lost{event::gift_spurned};
    EXPECT_EQ(t.own_types(give_to_newcomer(true)), r.welcome_to_an_enemy ? taken : lost);
    EXPECT_EQ(t.w.items.count(r.item), 0);
  }
}

TEST_F(dealing, a_gift_takes_effect_on_the_taker) {
  person& p = add_man(sect::swords, {2, 0});
  for (const int index : {3, 5, pill::talisman}) give(w, p, {gift_kind::pill, index});
  give(w, p, {gem, 1});
  give(w, p, {material, 4});

  EXPECT_EQ(p.dan(), 1);
  EXPECT_EQ(p.dans[5], 1);
  EXPECT_EQ(p.fu(), 1);
  EXPECT_EQ(p.exp(), 1090);
  EXPECT_EQ(p.exp1(), p.exp1max());
  EXPECT_EQ(p.rs[4], 1);
  EXPECT_EQ(world_records().back(), rec(event::gave_material, p.titled(), 1, 4));
}

TEST_F(dealing, a_birthday_gift_can_end_an_enmity_on_both_sides) {
  person& p = add_man(sect::swords);
  p.birthm = 3;
  p.birthd = 10;
  p.ens.insert(the_player);
  // Enmity is kept on two sides, in his ens and in the world's ens for the player, and both have
  // to be cleared.
  w.ens.insert(p.id);
  script({0.09f});
  give(w, p, {gem, 0});

  EXPECT_THAT(world_types(), ElementsAre(event::player_forgave, event::gave_gem,
                                         event::birthday_remembered, event::enemy_forgave_player));
  EXPECT_TRUE(w.ens.empty() && p.ens.empty());
  EXPECT_EQ(p.love(), 25);
}

TEST_F(dealing, nothing_is_spent_on_the_absent_or_from_an_empty_stock) {
  person& p = add_man();
  // No gem is in stock yet, so this call meets the empty stock while he is still present. The four
  // calls give three tips, so one of the two failed gifts passes without one.
  sendg(w, p, 0);
  p.set_leave(true);
  give(w, p, {gem, 0});
  visit(w, p);
  attact(w, p);

  EXPECT_EQ(w.items.count({gem, 0}), 1);
  EXPECT_THAT(screen.tips,
              ElementsAre(dns::af["gifthis00"], dns::af["cantvisit"], dns::af["cantattack"]));
  EXPECT_THAT(world_records(), IsEmpty());
  EXPECT_TRUE(w.column.visitb());
}

TEST_F(dealing, a_visit_alone_misses_delights_or_keeps_in_touch) {
  person& p = add_man();
  p.bday = 100;
  script({0.29f, 0.305f, miss, 0.31f});
  // The first visit meets the draw 0.29 and misses him, which goes into the world's records but
  // not into his own.
  visit(w, p);
  visit(w, p);
  EXPECT_EQ(p.bday, 100);
  visit(w, p);

  EXPECT_THAT(world_types(),
              ElementsAre(event::visit_missed, event::visit_well_timed, event::visited));
  EXPECT_THAT(own_types(p), ElementsAre(event::visit_well_timed, event::visited));
  EXPECT_EQ(p.love(), 14);
  EXPECT_EQ(p.bday, 0);
  EXPECT_FALSE(w.column.visitb());
}

TEST_F(dealing, a_visit_to_an_enemy_comes_to_blows) {
  person& p = add_man(sect::swords, {0, 4});
  p.ens.insert(the_player);
  for (const int power : {6, 5}) {
    // With 6 she repels the attack; with 5 she is beaten back, ends at 1 and counts him as an
    // enemy.
    w.player.set_atk(power);
    visit(w, p);
  }
  EXPECT_THAT(own_types(p), ElementsAre(event::visit_repelled_attack, event::visit_beaten_back));
  EXPECT_EQ(w.player.atk(), 1);
  EXPECT_TRUE(w.ens.contains(p.id));
}

TEST(a_visit_in_company, depends_on_what_companion_and_host_are_to_each_other) {
  using enum event;
  struct row {
    sex_code host_sex;
    float luck;
    void (*arrange)(person& companion, person& host);
    event what;
    told details;
  };
  constexpr sex_code man = sex_code::male, woman = sex_code::female;
  constexpr auto strangers = [](person&, person&) {};
  // At luck 0.34 strangers can fall in love or become sworn siblings, at 0.39 they visit together,
  // and at 0.4 the visit is a plain one. Ties change this: at 0.39 a companion whose ma is the
  // host makes it a plain visit, and one whose en0 is the host brings a draw or a fight.
  const row rows[] = {
      {woman, 0.34f, strangers, visit_kindled_love, {1, 0}},
      {woman, 0.34f, [](person&, person& h) { h.frs.insert(2); }, visit_kindled_love, {0, 1}},
      {woman, 0.34f, [](person& c, person& h) { h.frs.insert(2), c.set_love(70); },
       visited_together},
      {woman, 0.34f, [](person&, person& h) { h.age = 17; }, visit_made_sworn_siblings},
      {man, 0.34f, strangers, visit_made_sworn_siblings},
      {man, 0.34f, [](person&, person& h) { h.set_fami(sect::demonic); }, visited_together},
      {man, 0.39f, strangers, visited_together},
      {man, 0.39f, [](person& c, person& h) { c.ma = h.id; }, visited},
      {man, 0.4f, strangers, visited},
      {man, 0.39f, [](person& c, person& h) { c.en0 = h.id; }, visit_ended_in_a_draw},
      {man,
       0.39f,
       [](person& c, person& h) { c.en0 = h.id, h.set_atk(2); },
       visit_ended_in_a_fight,
       {1}},
  };
  for (const row& r : rows) {
    small_world t;
    person& companion = t.add_man(sect::swords, {0, 8});
    person& host = t.add_person(r.host_sex, sect::forge, {0, 8});
    // The third person gets id 2, the friend that some rows put into the host's frs.
    t.add_man();
    r.arrange(companion, host);
    t.w.set_act(companion.id);
    t.script({r.luck});
    visit(t.w, host);

    told expected = r.what == visited ? rec(visited, host.titled())
                                      : rec(r.what, companion.titled(), host.titled());
    expected.insert(expected.end(), r.details.begin(), r.details.end());
    EXPECT_THAT(t.own_records(host), ElementsAre(expected));
    EXPECT_EQ(host.frs1.contains(companion.id), r.what == visit_made_sworn_siblings);
    if (r.what == visit_ended_in_a_fight) {
      EXPECT_EQ(std::pair(companion.atk(), host.atk()), std::pair(7, 1));
    }
  }
}

TEST_F(dealing, an_attack_beats_or_kills_and_makes_enemies) {
  set_player_level({3, 0});
  person& p = add_man(sect::swords, {0, 8});
  person& father = add_man(sect::swords);
  p.fa = father.id;
  father.cds.insert(p.id);
  // A draw of 0.26 leaves him beaten but alive, 0.24 kills him.
  script({0.26f, 0.24f});
  attact(w, p);
  EXPECT_EQ(w.player.atk(), 1591);
  EXPECT_TRUE(p.ens.contains(the_player));
  EXPECT_FALSE(w.column.visitb());

  // The visit used up by the first attack does not stop a second one.
  attact(w, p);
  EXPECT_THAT(own_types(p), ElementsAre(event::beaten_by_player, event::slain_by_player));
  EXPECT_FALSE(p.live());
  EXPECT_TRUE(father.ens.contains(the_player));
}

TEST_F(dealing, she_does_not_attack_one_who_has_become_the_stronger) {
  attact(w, add_man(sect::swords, {0, 1}));
  EXPECT_THAT(screen.tips, ElementsAre(dns::af["cantattack1"]));
  EXPECT_EQ(w.player.atk(), 1);
}

}  // namespace
}  // namespace annals
