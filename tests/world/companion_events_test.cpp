/*
 * Drives act1event, which plays out a day between her and a companion, by scripting the random
 * draws it consumes. script takes the draws in the order they are used, with an optional value for
 * those that come after. The outcome is read from the world's records, the person's own records,
 * the queued questions and changes to love or talents. A draw added, removed or moved inside
 * act1event shifts the meaning of each number after it, so the scripts here have to follow.
 */
#include "world/companion_events.h"

#include "support/world_fixture.h"
#include "world/generation.h"

namespace annals {
namespace {

using companion_events = world_fixture;
constexpr float hit = small_world::hit, miss = small_world::miss;

TEST_F(companion_events, the_cold_at_heart_gain_less_love) {
  person& p = add_man();
  p.tags.insert(trait::aloof);
  p.tags.insert(trait::passionless);
  script({0.5f});
  // The draw of 0.5 lands midway between 4 and 12, at 8, and the two traits together leave a
  // quarter of that.
  EXPECT_EQ(randomaddlove(w, p, 4, 12), 2);
  EXPECT_EQ(p.love(), 2);
}

TEST_F(companion_events, a_companion_may_overlook_her_resent_her_or_part) {
  person& p = add_man(sect::forge, {2, 0});
  // The limit of the first draw lies between 0.33 and 0.34. At 0.34 he stays aloof at once, while
  // 0.33 leads on to a second draw, whose 0.19 makes him part.
  script({0.34f});
  act1event(w, p);
  script({0.33f, 0.19f});
  act1event(w, p);
  p.ens.insert(the_player);
  script({hit});
  act1event(w, p);
  w.ints.set(key::mydo, phase::held);
  // While she is held the call tells nothing, which is why four calls leave three records.
  act1event(w, p);
  EXPECT_THAT(world_types(), ElementsAre(event::companion_aloof, event::companion_parted,
                                         event::companion_hostile));
  EXPECT_THAT(own_records(p), ElementsAre(rec(event::companion_parted_own)));
}

TEST_F(companion_events, she_quells_a_heart_demon) {
  person& p = add_man();
  p.addflag(flag::heart_demon);
  p.addflag(flag::deviating);
  script({miss, 0.5f});
  act1event(w, p);
  EXPECT_THAT(own_types(p), ElementsAre(event::inner_demon_quelled_by_player));
  // One event clears both flags, and love goes from 0 to 30 with it.
  EXPECT_TRUE(p.flags.numbers().empty());
  EXPECT_EQ(p.love(), 30);
}

TEST(sect_moments, depend_on_sect_love_and_age) {
  // A row gives the sect, love and age he starts with, the draw that picks the moment, the event
  // expected and the love gained. Rows in pairs sit on both sides of a limit: with the same draw
  // of 0.05 a healer of 9 takes her pulse and one of 8 flies a kite, and 0.305 changes its meaning
  // for the houses between love 59 and 60.
  const struct {
    sect fami;
    float love, draw;
    event told;
    float gain;
    int age = 30;
  } cases[] = {
      {sect::wanderers, 0, 0.45f, event::matched_breaths, 0.5f},
      {sect::forge, 49, 0.04f, event::forge_blew_up, 1},
      {sect::forge, 50, 0.205f, event::smith_made_a_songbird, 1},
      {sect::healers, 59, 0.05f, event::pulse_taken, 1, 9},
      {sect::healers, 59, 0.05f, event::flew_a_kite, 2.5f, 8},
      {sect::stargazers, 60, 0.04f, event::fate_left_unread, 1},
      {sect::stargazers, 60, 0.04f, event::toured_the_sect, 1, 17},
      {sect::swords, 69, 0.15f, event::practised_sword_forms, 1.75f},
      {sect::swords, 70, 0.07f, event::rode_one_sword, 1.75f},
      {sect::talismans, 70, 0.27f, event::given_a_talisman, 1},
      {sect::monks, 0, 0.0015f, event::monk_held_to_vows, 5},
      {sect::monks, 0, 0.0025f, event::monk_heart_moved, 100},
      {sect::monks, 0, 0.99f, event::asked_a_riddle, 0.05f},
      {sect::beasts, 60, 0.05f, event::napped_in_true_form, 3.5f},
      {sect::beasts, 60, 0.15f, event::napped_in_true_form, 1.75f},
      {sect::houses, 60, 0.305f, event::heir_dodged_matchmakers, 1},
      {sect::houses, 59, 0.305f, event::climbed_for_the_sunrise, 1},
      {sect::demonic, 49, 0.22f, event::led_through_the_ghost_market, 1},
  };
  for (const auto& row : cases) {
    // A fresh world for each row keeps love, records and leftover draws of one row out of the
    // next.
    small_world s;
    person& p = s.add_man(row.fami);
    p.age = row.age;
    p.set_love(row.love);
    // The miss turns down an earlier chance, the second draw picks the moment, and 0.5 serves
    // whatever is drawn after that.
    s.script({miss, row.draw}, 0.5f);
    act1event(s.w, p);
    EXPECT_THAT(s.world_types(), ElementsAre(row.told));
    EXPECT_THAT(s.own_types(p), ElementsAre(row.told));
    EXPECT_FLOAT_EQ(p.love(), row.love + row.gain) << static_cast<int>(row.told);
  }
}

TEST(sect_moments, leave_a_newly_devoted_beast_or_heir_his_sweethearts) {
  for (const auto& [fami, told] :
       {std::pair(sect::beasts, event::beast_devoted), {sect::houses, event::heir_devoted}}) {
    small_world s;
    person& p = s.add_man(fami);
    p.set_love(70);
    p.setfriends(s.add_woman().id);
    s.script({miss, hit}, 0.5f);
    // The hit takes the place of the drawn moment and makes him devoted. The one world record is
    // that of his devotion, so nothing is told about the woman he was friends with.
    act1event(s.w, p);
    EXPECT_THAT(s.world_types(), ElementsAre(told));
    EXPECT_EQ(p.ftype(), disposition::devoted);
    EXPECT_EQ(p.love(), fami == sect::beasts ? 73.5f : 71);
  }
}

TEST(disciples, of_the_wanderers_start_devoted_like_every_wanderer) {
  for (const sect fami : {sect::wanderers, sect::forge}) {
    small_world s;
    person& p = s.add_woman(fami);
    s.script({miss, miss, miss, 0.605f}, 0.5f);
    act1event(s.w, p);
    // act1event has added the boy to the world by now, and p is still in use, so adding a person
    // must not move those already there.
    const person& boy = s.w.persons[p.apps[0]];
    EXPECT_TRUE(s.w.ismale(boy.id) && !boy.adult());
    // Both boys start with a love of 65, so it is the sect and not the love that makes the one
    // devoted.
    EXPECT_EQ(boy.ftype() == disposition::devoted, fami == sect::wanderers);
    EXPECT_EQ(boy.love(), 65);
  }
}

TEST(apprentices, learn_as_their_talents_allow) {
  // ladder chooses the lesson and draw how well it goes, judged by the talent. At 0.28 a strong
  // apprentice gets result 3 and 0.01 of atkbuff with a draw of 0.3, but result 2 and no gain with
  // 0.8.
  const struct {
    trait talent;
    float ladder, draw;
    int result;
    float atkbuff, exp;
  } cases[] = {
      {trait::strong, 0.28f, 0.3f, 3, 0.01f, 0}, {trait::strong, 0.28f, 0.8f, 2, 0, 0},
      {trait::aloof, 0.28f, 0.8f, 4, 0, 0},      {trait::clever, 0.33f, 0.8f, 3, 0.01f, 0},
      {trait::beloved, 0.33f, 0.8f, 3, 0, 0},    {trait::beloved, 0.38f, 0.8f, 5, 0, 10},
      {trait::clever, 0.38f, 0.6f, 4, 0, 0},     {trait::aloof, 0.43f, 0.1f, 4, 0, 0},
      {trait::clever, 0.48f, 0.9f, 3, 0, 0},     {trait::clever, 0.53f, 0.9f, 4, 0, 0},
      {trait::aloof, 0.58f, 0.1f, 3, 0, 0},
  };
  for (const auto& row : cases) {
    small_world s;
    person& p = s.add_woman();
    p.ma = the_player;
    p.tags.insert(row.talent);
    s.script({hit, row.ladder, 0, row.draw});
    act1event(s.w, p);
    // The type of the event is left open, because the rows run through several lessons. The result
    // is the last number of the record.
    ASSERT_THAT(s.world_records(), ElementsAre(ElementsAre(::testing::_, p.id, row.result)))
        << row.ladder << " " << row.draw;
    EXPECT_EQ(std::pair(p.atkbuff(), p.exp()), std::pair(row.atkbuff, row.exp));
  }
}

TEST_F(companion_events, an_apprentice_who_comes_along_shares_an_outing_too) {
  person& p = add_woman();
  p.ma = the_player;
  script({miss, 0.17f});
  act1event(w, p);
  // One call tells two things, in this order: that she came along, with her plain id, and then the
  // outing, with her full title.
  EXPECT_THAT(world_records(), ElementsAre(rec(event::apprentice_came_along, p.id),
                                           rec(event::got_lost_together, p.titled())));
}

TEST_F(companion_events, only_a_grown_apprentice_declares_devotion) {
  person& p = add_man(sect::forge);
  p.ma = the_player;
  p.set_love(61);
  for (const int age : {17, 18}) {
    p.age = age;
    script({miss, 0.04f}, hit);
    act1event(w, p);
    // At 17 the day ends with tea and no question. At 18 the same draws queue a question and tell
    // nothing, so the two calls leave a single record.
    EXPECT_EQ(w.questions.events.size(), age == 18 ? 1u : 0u);
  }
  EXPECT_THAT(world_types(), ElementsAre(event::apprentice_brewed_tea));
}

TEST_F(companion_events, a_proposal_is_queued_untold) {
  person& p = add_man(sect::forge);
  p.set_love(90);
  p.set_lust(51);
  script({miss, miss, hit});
  act1event(w, p);
  ASSERT_EQ(w.questions.events.size(), 1u);
  // The arguments begin with his title flattened to sect, rank and id. The chronicle stays empty,
  // since queueing a question tells nothing.
  EXPECT_THAT(w.questions.events.front().arguments(), ElementsAre(1, 0, p.id, 154));
  EXPECT_THAT(world_records(), IsEmpty());
}

TEST_F(companion_events, introduces_the_family_first_and_ever_more_rarely) {
  person &p = add_woman(sect::forge), &master = add_man(), &mother = add_woman();
  person& senior = add_man(sect::forge, {6, 0});
  p.job = rank::senior;
  p.ma = master.id;
  p.mo = mother.id;
  mother.set_live(false);
  for (person* other : {&master, &mother, &senior}) other->set_d(false);
  // The first 0.09 is enough to introduce the master. The second is not, and the day becomes an
  // ordinary outing; it takes 0.04 to bring the visit to the mother's grave. The senior of the
  // sect has his turn only after both relatives.
  for (const float warmth : {0.09f, 0.09f, 0.04f, 0.03f}) {
    script({miss, miss, warmth, 0.29f});
    act1event(w, p);
  }
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::relative_introduced, p.titled(), 5, master.id),
                          rec(event::browsed_a_night_market, p.titled()),
                          rec(event::relative_grave_visited, p.titled(), 7, mother.id),
                          rec(event::senior_introduced, p.titled(), senior.titled())));
  EXPECT_EQ(p.cc, 2);
  EXPECT_TRUE(master.d() && mother.d() && senior.d());
  // The visit to her grave is told to the world but not entered among the dead mother's own
  // records.
  EXPECT_THAT(own_records(mother), IsEmpty());
}

TEST_F(companion_events, the_head_of_the_swords_presents_their_saint) {
  person &head = add_woman(sect::swords), &saint = add_man(sect::swords);
  head.job = rank::leader;
  saint.set_d(false);
  // The saint is found through this entry, since his own rank is never set here. The record then
  // lands in his list, with the title of the head before his.
  w.ints.set(key::paragon[sect::swords], saint.id);
  script({miss, miss, hit, hit});
  act1event(w, head);
  EXPECT_THAT(own_records(saint),
              ElementsAre(rec(event::sword_saint_introduced, head.titled(), saint.titled())));
}

TEST_F(companion_events, a_prize_from_the_last_realm_is_of_the_top_grade) {
  person& p = add_woman(sect::forge, {last_realm, 0});
  p.set_love(75);
  for (const gift prize :
       {gift{gift_kind::gem, 7}, {gift_kind::material, 7}, {gift_kind::pill, 8}}) {
    // picks(i, n) is a draw that lands on i out of n, here on the kind of the prize. The last
    // realm gives index 7 for gems and materials but 8 for pills.
    script({miss, miss, 0.12f, 0, picks(static_cast<int>(prize.kind), 3)});
    act1event(w, p);
    EXPECT_EQ(world_records().back(), rec(event::won_a_prize_for_player, p.titled(), prize));
    EXPECT_EQ(w.items.count(prize), 1);
  }
}

// Holds act1event to its promise that each call either tells something or queues a question. The
// remainders of n vary her realm, his sect, the fortunate trait and the apprenticeship
// independently enough to mix them over 400 people and 100 days each.
TEST_F(companion_events, something_always_happens_with_anybody) {
  for (int n = 0; n < 400; ++n) {
    set_player_level({n % 9, 0});
    person& p = creatpersonf(w, all_sects[n % 10], 0, std::nullopt, true);
    if (n % 3 == 0) p.addtag(trait::fortunate);
    if (n % 7 == 0) p.ma = the_player;
    for (int day = 0; day < 100; ++day) {
      const int told_before = w.chronicle.historylistall.size();
      // Emptied before each call, or a question left from an earlier day would hide a day on which
      // nothing happened.
      w.questions.events.clear();
      act1event(w, p);
      // An assertion that ends the test, because one gap could otherwise repeat itself in
      // thousands of messages.
      ASSERT_TRUE(w.chronicle.historylistall.size() > told_before || !w.questions.events.empty());
    }
  }
}

}  // namespace
}  // namespace annals
