/*
 * Checks the rules that decide what happens to a person on a day, family by family. A cast of
 * three people is set up, the random draws are scripted, and a family of rules is called until one
 * rule fires, which returns true and ends the day. The cascade tests look closely at what one
 * event changes. The stories tests are tables that pair a setting and a few draws with the first
 * event to appear in the world's chronicle.
 */
#include "person/events/events.h"

#include <functional>

#include "support/world_fixture.h"

namespace annals {
namespace {

constexpr float hit = small_world::hit, miss = small_world::miss;

/// A man whose day it is, a woman of his sect one realm below, and another man.
struct cast : small_world {
  // A marriage is kept on both people, so both sides must be set.
  void wed() { p.par = q.id, q.par = p.id; }
  void love_each_other() { p.setfriends(q.id), q.setfriends(p.id); }

  /// The draws of a family of rules in which `count` rules pass by first.
  static std::deque<float> after(int count, std::deque<float> draws) {
    // after(4, {hit, 0.5f}) gives four misses, then hit, then 0.5. The count is thus the place of
    // a rule in its family, and changes when a rule that draws is put before it.
    draws.insert(draws.begin(), count, miss);
    return draws;
  }

  // These are added in this order to an empty world, so their ids are 0, 1 and 2, which the
  // records below rely on.
  person& p = add_man(sect::forge, {3, 0});
  person& q = add_woman(sect::forge, {2, 0});
  person& r = add_man(sect::forge, {2, 0});
};

struct cascade : ::testing::Test, cast {
  void play(bool (*family)(person&, society&), std::deque<float> draws) {
    script(std::move(draws));
    // True means that a rule of this family fired.
    EXPECT_TRUE(family(p, w));
  }
};

/// With this setting and these draws, the world's chronicle begins with this event.
struct story {
  event first;
  std::deque<float> draws;
  // Does nothing, for a story that needs only the premise.
  std::function<void(cast&)> setting = [](cast&) {};
};

void expect_stories(bool (*family)(person&, society&), const std::function<void(cast&)>& premise,
                    const std::vector<story>& stories) {
  for (const story& s : stories) {
    SCOPED_TRACE(static_cast<int>(s.first));
    // A new world for each story, so that no story sees the traces of another.
    cast c;
    premise(c);
    // Runs after the premise and may therefore undo part of it, as the stories of mishaps do when
    // they clear a marriage.
    s.setting(c);
    c.script(s.draws);
    EXPECT_TRUE(family(c.p, c.w));
    // Stops here when nothing was recorded, because front() needs an element.
    ASSERT_THAT(c.world_types(), Not(IsEmpty()));
    EXPECT_EQ(c.world_types().front(), s.first);
    // Guards against a story that passes by way of an earlier rule and leaves part of its script
    // unused.
    EXPECT_GE(c.draws_used, std::ssize(s.draws)) << "some draws were never made";
  }
}

TEST_F(cascade, a_quiet_day_makes_every_draw_and_the_first_event_ends_it) {
  // With nothing scripted the draws miss, so the day runs through every family. The 21 changes
  // when a rule that draws is added or removed.
  script({});
  p.addday();
  EXPECT_EQ(draws_used, 21);

  p.addtag(trait::wounded);
  // Six misses, and then hits for as long as draws are made. The seventh draw heals the wound and
  // the day ends there, although later rules would have hit too.
  script(after(6, {}), hit);
  p.addday();
  EXPECT_THAT(world_records(), ElementsAre(rec(event::wound_healed, p.titled())));
  EXPECT_EQ(draws_used, 7);
}

TEST_F(cascade, nothing_happens_to_a_stranger_until_he_appears) {
  p.set_d(false);
  // Every draw would hit, so a count of 0 shows that the day ended before the first rule.
  script({}, hit);
  p.addday();
  EXPECT_EQ(draws_used, 0);
  p.addflag(flag::predestined);
  w.ints.set(key::prelovers, 1);
  p.addday();
  EXPECT_THAT(world_types(), ElementsAre(event::predestined_lover_met));
  // The meeting uses up the one that was waiting.
  EXPECT_EQ(w.ints[key::prelovers], 0);
}

TEST_F(cascade, people_use_their_stocks_one_thing_a_day) {
  p.set_atk(1);
  p.set_linggen(7);
  p.dans[pill::healing] = p.dans[pill::for_realm(3)] = p.dans[pill::root_washing] = 1;
  p.dans[pill::talisman] = 3;
  p.rs = {1, 1, 1, 1, 1, 1, 1, 2};
  int days = 0;
  while (events::self_care(p, w)) ++days;
  // Five days but only four records: the talisman, of which one is used, leaves none.
  EXPECT_EQ(days, 5);
  EXPECT_THAT(own_types(p), ElementsAre(event::took_healing_pill, event::took_breakthrough_pill,
                                        event::washed_roots, event::own_weapon_forged));
  EXPECT_EQ(p.dans[pill::talisman], 2);
  // One of each of the eight goes into the weapon, and the one that was there twice is left over.
  EXPECT_EQ(p.rs[7], 1);
}

TEST_F(cascade, a_rescuer_who_ties_with_the_captor_frees_the_player_from_the_marriage_too) {
  // The player's marriage is kept both on the husband and in the world's numbers, and the rescue
  // has to clear the world's side as well.
  r.par = the_player;
  w.ints.set(key::par, r.id);
  w.set_mydo(phase::held);
  w.set_act(r.id);
  p.set_love(80);
  // The rescuer stands a realm higher, so he is brought down to the captor's strength to make a
  // tie. The fight costs him all of it, which leaves 0.
  p.set_atk(r.atk());
  play(events::admirers, {0.002f});
  EXPECT_THAT(world_records(), ElementsAre(rec(event::rescue_succeeded, p.titled(), r.titled()),
                                           rec(event::marriage_dissolved, r.id)));
  EXPECT_EQ(w.act(), p.id);
  EXPECT_EQ(w.mydo(), phase::waiting);
  EXPECT_EQ(w.ints[key::par], nobody);
  EXPECT_EQ(p.atk(), 0);
}

TEST_F(cascade, a_proposal_waits_for_the_players_answer) {
  p.addflag(flag::obsessed);
  p.set_love(81);
  play(events::admirers, {2e-5f});
  // The rule has fired but nothing is recorded yet. The proposal lies in w.questions until
  // dayevent puts it to the player.
  EXPECT_THAT(world_records(), IsEmpty());
  w.questions.dayevent();
  ASSERT_EQ(screen.asked.size(), 1u);
}

TEST(stories, of_admirers) {
  const auto longing = [](cast& c) { c.p.set_lust(95); };
  const auto premise = [](cast& c) {
    // The suitor loves the player, who already has the other man as companion. Each story then
    // changes lust, sect, strength or phase to reach its rule.
    c.p.set_love(80);
    c.w.set_act(c.r.id);
  };
  // Neighbouring rows stand on the two sides of a limit: with the same setting 0.09 kills the
  // companion and 0.1 only beats him. A change to a chance must keep both draws on their sides.
  expect_stories(
      events::admirers, premise,
      {{event::player_held, {hit}, longing},
       {event::player_held_by_healer,
        {miss, hit},
        [&](cast& c) { longing(c), c.p.set_fami(sect::healers); }},
       {event::companion_slain_by_rival, {miss, hit, 0.09f}, longing},
       {event::companion_beaten_by_rival, {miss, hit, 0.1f}, longing},
       {event::fond_enemy_won_duel, {hit}, [](cast& c) { c.w.ens.insert(c.p.id); }},
       {event::fond_enemy_lost_duel,
        {hit},
        [](cast& c) { c.w.ens.insert(c.p.id), c.p.set_atk(0); }},
       {event::caller_met_companion, {hit, 0.29f}},
       {event::caller_sparred_with_companion, {hit, 0.29f}, [](cast& c) { c.r.set_lust(80); }},
       {event::saw_player_with_another,
        {hit, 0.09f},
        [](cast& c) { c.r.set_lust(80), c.w.set_mydo(phase::drawing); }},
       {event::gift_to_player, {hit, 0.3f}, [](cast& c) { c.p.gs[6] = 1; }},
       {event::demonic_letter, {hit, 0.6f, 0.7f}, [](cast& c) { c.p.set_fami(sect::demonic); }}});
}

TEST(stories, of_feuds) {
  const auto nemesis = [](cast& c) { c.p.en0 = c.r.id; };
  // The enemy is the same in all of these, and making him the nemesis as well opens other rules.
  // The draws 0.002 and 0.4 kill a nemesis, but one with the fortunate trait escapes on the same
  // draws.
  expect_stories(
      events::feuds, [](cast& c) { c.p.addens(c.r.id); },
      {{event::challenged_holy_monk,
        {2e-4f},
        [](cast& c) {
          // The world's paragon of the monks is the enemy here, which is what makes this a
          // challenge and not a common fight.
          c.p.set_fami(sect::monks), c.w.ints.set(key::paragon[sect::monks], c.r.id);
        }},
       {event::feud_began, {hit, cast::picks(1, 3)}},
       {event::crippled_by_nemesis, {0.002f, hit}, nemesis},
       {event::nemesis_slain, {0.002f, 0.4f}, nemesis},
       {event::nemesis_escaped,
        {0.002f, 0.4f},
        [&](cast& c) { nemesis(c), c.r.addtag(trait::fortunate); }},
       {event::nemesis_ascended, {0.002f}, [&](cast& c) { nemesis(c), c.r.fly = true; }},
       {event::shielded_by_player, {2e-4f, hit}, [&](cast& c) { nemesis(c), c.w.set_act(c.r.id); }},
       {event::shielded_by_admirer, {2e-4f, hit, 0.29f}, [](cast& c) { c.q.setfriends(c.r.id); }},
       {event::beaten_out_of_memory, {2e-4f, hit, 0.002f}},
       {event::beaten_by_enemy, {2e-4f, hit, 0.003f}},
       {event::ambushed_player, {2e-4f, miss}, [](cast& c) { c.p.addens(the_player); }}});
}

TEST(stories, of_adventures) {
  const auto poor_root = [](cast& c) { c.p.set_linggen(7); };
  // The third draw tells the finds apart: with a poor root 0.002 gives the innate body, 0.005 the
  // alchemist's gift and 0.007 a change of roots. With other roots the same 0.007 leads to the
  // hermit.
  expect_stories(
      events::adventures, [](cast&) {},
      {{event::refined_pills, {2.9e-4f, hit}, [](cast& c) { c.p.set_fami(sect::healers); }},
       {event::gained_innate_body, {hit, hit, 0.002f, hit}, poor_root},
       {event::gained_alchemist_gift, {hit, hit, 0.005f, hit}, poor_root},
       {event::roots_turned_rare, {hit, hit, 0.007f, miss}, poor_root},
       {event::heard_a_hermit, {hit, hit, 0.007f}},
       {event::found_gem, {hit, hit, 0.007f, miss}, [](cast& c) { c.p.set_fami(sect::demonic); }},
       {event::insight_near_death, {hit, hit, 0.94f}}});
}

TEST_F(cascade, the_hunted_fall_to_the_demonic_path_and_prey_on_the_weak) {
  p.addflag(flag::hunted);
  p.addens(q.id), p.addens(r.id);
  q.gs[3] = 4;
  // The first call only turns him to the demonic path. It takes a second one to make him kill, and
  // then his victim is one of those he counts as enemies.
  play(events::hunts, {5.9e-5f});
  EXPECT_TRUE(p.demonic() && p.has(trait::demonic_arts));
  play(events::hunts, {hit, hit});
  EXPECT_THAT(world_types(), ElementsAre(event::hunted_into_darkness, event::slew_the_righteous));
  EXPECT_FALSE(q.live());
  // The difference is 4 only if all four changed hands: a copy would give 4 - 4 and an even split
  // 2 - 2.
  EXPECT_EQ(p.gs[3] - q.gs[3], 4);
}

TEST(stories, of_hunts) {
  // Being hunted needs an enemy to do the hunting, and the marriage gives the hunters a relative
  // to strike at.
  const auto hunted = [](cast& c) { c.p.addflag(flag::hunted), c.p.addens(c.r.id), c.wed(); };
  expect_stories(
      events::hunts, [](cast&) {},
      {{event::saved_from_the_hunt, {hit}, [&](cast& c) { hunted(c), c.q.addtag(trait::rescuer); }},
       {event::relative_slain_in_the_hunt,
        {hit, hit},
        [&](cast& c) { hunted(c), c.q.addtag(trait::fortunate); }},
       {event::saved_from_slayer, {hit, hit}, [](cast& c) {
          c.q.set_fami(sect::demonic);
          c.q.ma = c.r.id;
          c.r.addtag(trait::rescuer);
        }}});
}

TEST(stories, of_mishaps) {
  const auto forgot = [](cast& c) { c.p.addflag(flag::love_forgotten); };
  const auto haunted = [](cast& c) { c.p.addflag(flag::heart_demon); };
  const auto stuck = [](cast& c) { c.p.lvuptime = 100; };
  const auto wounded = [](cast& c) { c.p.addtag(trait::wounded); };
  // All of these start from a marriage, since several of the rules need a relative. Where the
  // spouse would lead to another event, the story takes her away again.
  expect_stories(events::mishaps, [](cast& c) { c.wed(); },
                 {{event::crippled, {hit, 0.24f}},
                  {event::lost_memory, {hit, 0.24f, hit}, wounded},
                  {event::injured, {9e-5f, 0.24f, miss}},
                  {event::memory_returned, {hit, 0.25f, hit}, forgot},
                  {event::loved_twice,
                   {miss, hit},
                   [&](cast& c) { forgot(c), c.p.par = nobody, c.p.set_love(70); }},
                  {event::inner_demon_took_root, cast::after(4, {hit, 0.5f}),
                   [](cast& c) { c.p.addflag(flag::deviating); }},
                  {event::inner_demon_faded, cast::after(6, {0.9e-5f}), haunted},
                  {event::inner_demon_cut_out, cast::after(6, {2.4e-5f}), haunted},
                  {event::resolved_to_progress, cast::after(7, {hit, 0.9f}),
                   [&](cast& c) { stuck(c), c.p.par = nobody, c.p.set_fami(sect::houses); }},
                  {event::broke_through, cast::after(8, {hit, 0.29f, miss}), stuck},
                  {event::spouse_sacrificed_in_vain, cast::after(8, {hit, 0.3f}), stuck},
                  {event::cured_by_relative, cast::after(9, {hit, 0.29f}), wounded},
                  {event::relative_left_for_a_cure, cast::after(9, {hit, 0.4f, hit, hit}),
                   [&](cast& c) { wounded(c), c.q.set_fami(sect::demonic); }}});
}

TEST_F(cascade, a_demon_twin_takes_the_id_and_history_while_the_old_record_stays_valid) {
  p.addflag(flag::heart_demon);
  p.namef = 7;
  w.lovers.insert(p.id);
  // Ten rules pass by, the next draw brings the twin, and whatever is drawn while he is made gets
  // 0.5.
  script(after(10, {2.6e-5f}), 0.5f);
  p.addday();

  const person& twin = w.persons[p.id];
  // The twin is a new object in the old one's place, so the world still holds three people. The
  // reference p stays valid and can still be read for the title of the man he replaced.
  EXPECT_NE(&twin, &p);
  EXPECT_EQ(w.persons.size(), 3);
  EXPECT_TRUE(twin.demonic() && twin.has(trait::demon_twin));
  EXPECT_EQ(twin.id, 0);
  EXPECT_EQ(twin.namef, 7);
  EXPECT_THAT(own_records(twin), ElementsAre(rec(event::twin_took_over, p.titled())));
  // The twin does not inherit the place among the player's lovers.
  EXPECT_TRUE(w.lovers.empty());
}

TEST_F(cascade, a_child_joins_the_higher_parent_and_is_born_at_the_mothers) {
  wed();
  q.set_fami(sect::healers);
  // The family name is set on the father only, so the child's 5 can come from nobody else.
  p.namel = 5;
  play(events::family, {7e-5f});
  const person& child = w.persons[q.cds[0]];
  EXPECT_TRUE(child.fa == p.id && child.mo == q.id && child.age == 0 && child.namel == 5);
  // The father stands a realm higher, so the child joins his sect, while the record of the birth
  // names the mother's.
  EXPECT_EQ(child.fami(), sect::forge);
  EXPECT_THAT(own_records(child), ElementsAre(rec(event::born_own, sect::healers)));
}

TEST(births, a_boy_born_a_wanderer_starts_devoted_like_every_wanderer) {
  enum class way { to_a_couple, brought_back_by_the_mother };
  const struct {
    way born;
    sect fathers, mothers;
    float sex_draw;
    disposition heart;
    float love;
  } cases[] = {
      {way::to_a_couple, sect::wanderers, sect::wanderers, miss, disposition::devoted, 50},
      {way::to_a_couple, sect::wanderers, sect::wanderers, hit, disposition::plain, 0},
      // He joins his father, who stands higher, and is no wanderer.
      {way::to_a_couple, sect::forge, sect::wanderers, miss, disposition::plain, 0},
      {way::brought_back_by_the_mother, sect::forge, sect::wanderers, miss, disposition::devoted,
       50},
      {way::brought_back_by_the_mother, sect::forge, sect::forge, miss, disposition::plain, 0},
  };
  for (const auto& row : cases) {
    // The row's distance from the start of the array is its index, which names the case in a
    // failure.
    SCOPED_TRACE(static_cast<int>(&row - cases));
    cast c;
    c.p.set_fami(row.fathers);
    c.q.set_fami(row.mothers);
    if (row.born == way::to_a_couple) {
      c.wed();
      // The first draw lets the birth happen and the second decides the sex. A mother who returns
      // needs only the second, as the child is certain.
      c.script({7e-5f, row.sex_draw});
      ASSERT_TRUE(events::family(c.p, c.w));
    } else {
      // The mother is away with her return due, and the father is known only through par0. Such a
      // child joins the mother's sect even where the father stands higher, as the fourth row
      // shows.
      c.q.set_leave(true);
      c.q.evnum = event::returned_with_a_child;
      c.q.par0 = c.p.id;
      c.q.evtime = 1;
      c.script({row.sex_draw});
      c.q.leaveevent();
    }
    const person& child = c.w.persons[c.q.cds[0]];
    EXPECT_EQ(child.age, 0);
    EXPECT_EQ(child.ftype(), row.heart);
    EXPECT_EQ(child.love(), row.love);
  }
}

TEST_F(cascade, fellow_apprentices_spar_until_both_are_grown) {
  p.ma = r.id;
  r.apps.insert(p.id), r.apps.insert(q.id);
  // Only her age changes between the rounds: with the same draws they spar while she is 17, and he
  // falls for her at 18.
  for (const int age : {17, 18}) {
    q.age = age;
    play(events::family, {miss, hit, picks(1, 2)});
  }
  EXPECT_THAT(world_records(), ElementsAre(rec(event::sparred_with_fellow, p.titled(), q.id),
                                           rec(event::fell_for_junior, p.titled(), 11, q.id)));
  // The sparring is told in the world's chronicle only and leaves nothing in his own.
  EXPECT_THAT(own_types(p), ElementsAre(event::fell_for_junior));
}

TEST(stories, of_sweethearts) {
  // The first draw alone chooses the branch, from trouble over date to proposal as it grows. The
  // later draws and the setting decide how that branch ends.
  constexpr float trouble = 3.05e-4f, date = 7e-4f, proposal = 1e-3f;
  const auto demonic = [](cast& c) { c.p.set_fami(sect::demonic); };
  const auto outsider = [](cast& c) { c.q.set_fami(sect::houses); };
  const auto taken = [](cast& c) { c.q.par = c.r.id, c.q.setfriends(c.r.id); };
  // The premise gives the fondness on his side only. Stories that need it returned call
  // love_each_other, whose member pointer can stand in for a function that takes a cast.
  expect_stories(events::sweethearts, [](cast& c) { c.p.setfriends(c.q.id); },
                 {{event::sweetheart_gift, {hit, hit, hit}, [](cast& c) { c.p.gs[0] = 1; }},
                  {event::renounced_demonic_sweetheart,
                   {trouble},
                   [](cast& c) { c.q.set_fami(sect::demonic); }},
                  {event::pined_for_apprentice, {trouble}, [](cast& c) { c.q.ma = c.p.id; }},
                  {event::carried_off_sweetheart, {trouble, hit, hit, hit}, taken},
                  {event::pined_for_the_married, {4e-4f}, taken},
                  {event::date_declined, {date, hit, 0.79f}, taken},
                  {event::forge_date, {date, hit, 0.8f}, taken},
                  {event::married, {proposal}, &cast::love_each_other},
                  {event::cannot_marry_master,
                   {proposal},
                   [](cast& c) { c.love_each_other(), c.p.ma = c.q.id; }},
                  {event::parted_by_the_paths,
                   {proposal, hit, 0.1f},
                   [&](cast& c) { c.love_each_other(), demonic(c); }},
                  {event::bride_raid_succeeded, {proposal, hit, 0.019f}, demonic},
                  {event::bride_raid_repelled, {proposal, hit, 0.02f}, demonic},
                  {event::match_arranged, {proposal, hit, 0.019f}, outsider},
                  {event::match_refused, {proposal, hit, 0.02f, hit}, outsider},
                  {event::yielded_to_rival, {proposal, hit, 0.009f}, taken},
                  {event::fought_rival, {proposal, hit, 0.09f}, taken},
                  {event::vanished, {proposal, hit, 0.0009f, hit}},
                  {event::heir_vanished,
                   {proposal, hit, 0.009f, hit, hit},
                   [&](cast& c) { demonic(c), outsider(c), c.p.par = c.r.id; }},
                  {event::love_unreturned, {proposal, hit, 0.001f}}});
}

TEST(stories, of_friends) {
  // picks(2, 3) is a draw that selects index 2 of three, which here is the other man. The draws
  // 0.79 and 0.8 lie on the two sides of the limit between the own sect and the others.
  expect_stories(
      events::friends, [](cast&) {},
      {{event::sworn_sibling_gift,
        {hit, hit},
        [](cast& c) { c.p.swear_kinship(c.r), c.p.gs[0] = 1; }},
       {event::reconciled_within_sect, {hit, hit}, [](cast& c) { c.p.setenemy(c.r.id); }},
       {event::admirer_met,
        {hit, hit, cast::picks(2, 3), hit},
        [](cast& c) { c.p.addens(the_player); }},
       {event::fell_for_sect_mate, {miss, hit, 0.79f, 0.09f}},
       {event::fell_for_outsider, {miss, hit, 0.8f, hit}, [](cast& c) {
          c.q.set_fami(sect::swords);
        }}});
}

TEST_F(cascade, a_widower_finds_a_living_likeness_who_leaves_him_in_the_end) {
  wed();
  q.set_live(false);
  person &departed = add_woman(), &likeness = add_woman(sect::forge);
  departed.set_live(false);
  // Both women have the same age, so the dead one is not passed over for that.
  departed.age = likeness.age = 20;
  p.gs[0] = 1;
  // The three events come from successive rules of one family, so each call needs one more miss
  // before its hit.
  play(events::affairs, {hit, hit});
  play(events::affairs, {miss, hit});
  play(events::affairs, {miss, miss, hit});
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::likeness_of_late_wife, p.titled(), likeness.id, q.id),
                          rec(event::gift_to_likeness, p.titled(), likeness.id, 0, 0),
                          rec(event::likeness_left_woman, likeness.id, p.titled())));
  // The parting leaves her with a grudge against him.
  EXPECT_TRUE(likeness.ens.contains(p.id));
}

TEST_F(cascade, a_marriage_to_a_likeness_may_break) {
  q.par = r.id, r.par = q.id;
  q.addflag(flag::wed_a_likeness);
  script({miss, hit});
  // The flag is on the wife and it is her day, so play, which runs the man's, is of no use here.
  EXPECT_TRUE(events::affairs(q, w));
  EXPECT_THAT(world_records(), ElementsAre(rec(event::likeness_left_man, r.id, q.titled())));
  // Both sides of the marriage must be cleared, and the one who leaves holds a grudge against the
  // other.
  EXPECT_TRUE(q.par == nobody && r.par == nobody && r.ens.contains(q.id));
}

TEST_F(cascade, a_saved_beast_is_unknown_and_away_until_it_has_grown) {
  play(events::affairs, {miss, miss, hit, picks(int(beast::crane), beast_count)});
  // The cast has ids 0 to 2, so the new beast is 3.
  const person& crane = w.persons[3];
  EXPECT_TRUE(!crane.d() && crane.leave() && crane.par0 == p.id);
  // The age is set ahead to that of the return: an absence of 730 days makes it 730 / 365 + 10,
  // which is 12.
  EXPECT_EQ(crane.age, crane.evtime / 365 + 10);
  EXPECT_THAT(world_records(), ElementsAre(rec(event::saved_a_beast, p.titled(), beast::crane)));
}

}  // namespace
}  // namespace annals
