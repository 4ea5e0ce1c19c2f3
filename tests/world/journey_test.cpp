/*
 * Plays journeys through cjourney, one day a call, and checks how they end. On the last day the
 * first draw may lead to somebody predestined; if not, the second picks the encounter and later
 * ones settle its details. An encounter that is not possible gives way to another, so the people,
 * skills and flags set up beforehand matter as much as the luck.
 */
#include "world/journey.h"

#include "support/world_fixture.h"

namespace annals {
namespace {

/// A seasoned traveller who has her egg, so that a journey's first two draws choose its encounter.
struct traveller : small_world {
  traveller() {
    w.flags.set(key::event1, true);
    w.flags.set(key::petegg, true);
    w.ints.set(key::journeylv, 30);
  }

  // Sets the day counter one short of the full length, so that a single cjourney call brings the
  // last day.
  void arrive() {
    w.ints.set(key::journey, journeytime(w, w.ints[key::journeylv]) - 1);
    cjourney(w);
  }
  void arrive(std::deque<float> draws) {
    script(draws, 0.55f);
    arrive();
  }
  // Fills the world up to 101 people, enough for encounters with those already there. The
  // newcomers are women, so a man added before them stays easy to tell apart.
  void crowd() {
    while (w.persons.size() <= 100) add_woman(sect::forge);
  }
};

struct journeys : ::testing::Test, traveller {};

TEST_F(journeys, grow_longer_up_to_a_limit_and_shorter_with_skill) {
  EXPECT_EQ(journeytime(w, 0), 30);
  EXPECT_EQ(journeytime(w, 1), 31);
  EXPECT_EQ(journeytime(w, 500), journeytime(w, 170));
  w.ints.set(key::skill[skill::travel], 150);
  // A length of 30 + 24 = 54 shrinks to 0 and one of 55 to 1. The skill was set to 150 but reads
  // back as 99, so training beyond that shortens nothing.
  EXPECT_EQ(journeytime(w, 24), 0);
  EXPECT_EQ(journeytime(w, 25), 1);
  EXPECT_EQ(w.ints[key::skill[skill::travel]], 99);
}

TEST_F(journeys, the_first_ends_on_its_thirtieth_day_with_a_friend) {
  w.flags.set(key::event1, false);
  w.ints.set(key::journeylv, 0);
  // These 29 calls leave no record; the thirtieth ends the journey, puts the day counter back to 0
  // and raises the level to 1.
  for (int day = 1; day < 30; ++day) cjourney(w);
  EXPECT_THAT(world_records(), IsEmpty());
  cjourney(w);
  EXPECT_THAT(world_records(), ElementsAre(rec(event::first_friend_met, 0)));
  EXPECT_EQ(w.persons[0].ftype(), disposition::devoted);
  EXPECT_EQ(std::pair(w.ints[key::journey], w.ints[key::journeylv]), std::pair(0, 1));
}

TEST_F(journeys, lead_to_the_predestined_until_none_is_left) {
  person& lover = add_man();
  lover.set_d(false);
  lover.addflag(flag::predestined);
  person& twin = add_man();
  twin.set_d(false);
  twin.addflag(flag::predestined);
  twin.addflag(flag::reborn_twin);
  // The count claims three while only two predestined people exist. The third arrival finds
  // nobody, so it has to clear the count and go on to an ordinary encounter.
  w.ints.set(key::prelovers, 3);
  arrive({0.04f});
  arrive({0.04f});
  EXPECT_THAT(own_types(twin), ElementsAre(event::past_life_lover_met));
  EXPECT_THAT(own_records(lover), ElementsAre(rec(event::predestined_lover_met, lover.titled())));
  EXPECT_EQ(w.ints[key::prelovers], 1);

  arrive({0.04f, 0.65f});
  EXPECT_EQ(w.ints[key::prelovers], 0);
  EXPECT_EQ(world_types().back(), event::wanderer_tagged_along);
}

TEST(encounters, follow_the_table_and_fall_through_where_a_row_is_not_possible) {
  const struct {
    float luck;
    bool crowded;
    event told;
  } cases[] = {
      {0.29f, false, event::material_found},         {0.305f, false, event::met_at_an_inn},
      {0.505f, false, event::pair_met_at_an_inn},    {0.515f, false, event::love_at_first_sight},
      {0.59f, false, event::lost_in_a_mirage},       {0.65f, true, event::freed_from_a_trap},
      {0.65f, false, event::hurt_on_the_road},       {0.79f, false, event::insight_at_a_waterfall},
      {0.84f, true, event::travelled_together},      {0.84f, false, event::insight_from_a_stele},
      {0.87f, false, event::lost_thing_returned},    {0.885f, false, event::player_saved_a_beast},
      {0.995f, false, event::meditated_on_the_road},
  };
  for (const auto& row : cases) {
    traveller t;
    if (row.crowded) t.crowd();
    // The first draw passes over the predestined, so row.luck picks the encounter: 0.65 tells
    // freed_from_a_trap in a crowded world and hurt_on_the_road in an empty one.
    t.arrive({t.miss, row.luck});
    EXPECT_THAT(t.world_types(), ElementsAre(row.told)) << row.luck;
  }
}

TEST(encounters, that_need_her_answer_are_queued_untold) {
  for (const auto& [luck, asked] : {std::pair{0.305f, question::event237},
                                    {0.805f, question::event32},
                                    {0.97f, question::event67},
                                    {0.985f, question::event60}}) {
    traveller t;
    // With this skill a luck of 0.305 asks a question; in the table above, without it, the same
    // luck tells met_at_an_inn.
    t.w.ints.set(key::skill[skill::drawing], 60);
    t.arrive({t.miss, luck});
    ASSERT_EQ(t.w.questions.events.size(), 1u) << luck;
    const dayevententry& waiting = t.w.questions.events.front();
    EXPECT_EQ(waiting.name, asked);
    const person& asker = t.w.persons[waiting.arguments().back()];
    EXPECT_EQ(asker.adult(), asked != question::event60);
    // A foundling is a wanderer too, but his heart follows only his love.
    if (asked == question::event60) {
      EXPECT_EQ(asker.ftype(), disposition::plain);
    }
    EXPECT_THAT(t.world_records(), IsEmpty());
  }
}

TEST_F(journeys, the_luckiest_is_spent_with_the_sword_soul_or_else_the_pet) {
  // The pet's flag stays set in the second round, so the sword soul must win when both are awake.
  for (const flag_key awake : {key::petsoul, key::swordsoul}) {
    w.flags.set(awake, true);
    arrive({miss, miss});
  }
  EXPECT_THAT(world_types(),
              ElementsAre(event::travelled_with_pet, event::travelled_with_sword_soul));
}

TEST_F(journeys, a_rescue_ends_an_enmity) {
  crowd();
  person& enemy = w.persons[0];
  enemy.ens.insert(the_player);
  enemy.set_d(false);
  arrive({miss, 0.65f, hit, miss});
  EXPECT_THAT(world_records(), ElementsAre(rec(event::debt_paid, enemy.titled())));
  EXPECT_TRUE(enemy.d() && enemy.ens.empty());
  EXPECT_EQ(enemy.love(), 10);
}

TEST_F(journeys, an_admirer_turns_against_the_woman_who_charmed_him) {
  person& man = add_man(sect::forge);
  // He was added before the crowd and has id 0; the women follow as 1 to 100.
  crowd();
  person& caster = w.persons[5];
  caster.setfriends(man.id);
  arrive({miss, 0.9f, hit, hit, 0.3f, hit});
  const told charm = rec(event::saved_from_a_love_charm, caster.titled(), man.titled());
  EXPECT_EQ(world_records().front(), charm);
  EXPECT_THAT(own_records(caster), ElementsAre(charm));
  EXPECT_TRUE(man.ens.contains(caster.id) && !man.yang);
  EXPECT_EQ(std::pair(man.love(), man.ftype()), std::pair(20.0f, disposition::devoted));
}

TEST_F(journeys, every_one_ends_in_a_record_or_a_question_at_any_realm) {
  w.ints.set(key::skill[skill::drawing], 60);
  for (int n = 0; n < 4500; ++n) {
    // Each of the nine realms gets 500 journeys, all in one world, so later ones also run among
    // the people met earlier.
    set_player_level({n % 9, 0});
    const int told_before = w.chronicle.historylistall.size();
    w.questions.events.clear();
    arrive();
    ASSERT_TRUE(w.chronicle.historylistall.size() > told_before || !w.questions.events.empty());
  }
  for (const person& p : w.persons) EXPECT_NE(dns::rejob(p.fami(), p.job), "");
}

TEST_F(journeys, cannot_be_hurried_while_held_or_past_her_lifespan) {
  EXPECT_TRUE(may_travel_by_hand(w));
  w.ints.set(key::mydo, phase::held);
  EXPECT_FALSE(may_travel_by_hand(w));
  // Lets her go again, so that age alone can bar the way; reaching agemax exactly is already too
  // old.
  w.ints.set(key::mydo, phase::waiting);
  w.ints.set(key::age, w.player.agemax());
  EXPECT_FALSE(may_travel_by_hand(w));
}

}  // namespace
}  // namespace annals
