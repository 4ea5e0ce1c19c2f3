/*
 * Takes persons through the turning points of a life, such as ageing, breakthroughs, absences and
 * death, and checks what is left of them in fields and records. A test adds its people to the
 * shared world, sets fields directly where no event is needed to reach that state, and queues the
 * random draws with `script` before the call that uses them. Draws are taken in order, so the
 * order of calls in a test matters as much as the list. The outcome is then read from the records
 * of the world or of one person.
 */
#include "support/world_fixture.h"

namespace annals {
namespace {

struct life : world_fixture {
  static void apprentice_to(person& master, person& p) {
    // The bond is kept at both ends, and both must be set: `ma` leads from pupil to master, `apps`
    // from master to pupil.
    p.ma = master.id;
    master.apps.insert(p.id);
  }

  /// Lets an absence run out.
  static void returns(person& p, event outcome, int other) {
    p.set_leave(true);
    p.evnum = outcome;
    p.par0 = other;
    // Two days are left, so the first `leaveevent` must keep the person away and only the second
    // ends the absence and applies the outcome.
    p.evtime = 2;
    p.leaveevent();
    EXPECT_TRUE(p.leave());
    p.leaveevent();
    EXPECT_FALSE(p.leave());
  }
};

TEST_F(life, ends_on_the_last_birthday_before_anything_else_happens) {
  person& p = add_man();
  p.age = 99, p.birthm = 3, p.birthd = 10;
  // No draw is queued and none may be used: death has to come before the parts of the day that
  // depend on chance, and before any gain of `exp`.
  script({});
  p.addday();
  EXPECT_FALSE(p.live());
  EXPECT_THAT(p.history.back(), ElementsAre(p.id, 1, int(event::died_of_old_age), 0, 0, p.id));
  EXPECT_EQ(w.saveinfohistory, p.history);
  EXPECT_EQ(p.exp(), 0);
  EXPECT_EQ(draws_used, 0);
}

TEST_F(life, a_failure_at_the_peak_pins_the_stage_until_the_next_realm) {
  person& p = add_man(sect::forge, {1, 8});
  // From {1, 8} the failed first call still moves the stage to 9 but leaves the realm at 1. Both
  // records carry 2, the realm above.
  script({miss, miss, hit});
  EXPECT_EQ(p.lvup(), breakthrough::none);
  EXPECT_EQ(p.standing(), (level{1, 9}));
  EXPECT_EQ(p.lvup(), breakthrough::advanced);
  EXPECT_THAT(world_records(), ElementsAre(rec(event::breakthrough_failed, p.titled(), 2, 0),
                                           rec(event::broke_through, p.titled(), 2, 0)));
  EXPECT_EQ(p.atk(), 160);
}

TEST_F(life, a_tribulation_kills_unless_there_is_a_rescuer) {
  person &p = add_man(sect::forge, {3, 0}), &master = add_man(sect::forge, {3, 0});
  apprentice_to(master, p);
  master.addtag(trait::rescuer);
  // The same pair, miss then hit, is queued for each of the three calls, so only circumstances
  // tell them apart: a master with the trait at hand, the trait on the climber himself, and a
  // master who is away.
  script({miss, hit, miss, hit, miss, hit});
  p.lvup();
  master.lvup();
  master.set_leave(true);
  p.lvup();
  EXPECT_THAT(world_types(), ElementsAre(event::saved_from_tribulation, event::breakthrough_failed,
                                         event::survived_tribulation, event::breakthrough_failed,
                                         event::died_in_tribulation));
  EXPECT_FALSE(p.live());
}

TEST_F(life, only_a_loving_spouse_may_stay_at_heavens_gate) {
  person& p = add_man(sect::forge, {8, 2});
  p.par = the_player;
  p.set_love(100);
  // Love stays at 100 for both calls; the last draw, a miss after three hits, is what lets the
  // spouse go.
  script({hit, hit, hit, miss});
  EXPECT_EQ(p.lvup(), breakthrough::none);
  EXPECT_EQ(p.lvup(), breakthrough::ascended);
  EXPECT_THAT(world_types(), ElementsAre(event::spouse_stayed, event::spouse_ascended));
  EXPECT_TRUE(p.fly && !p.live());
}

TEST_F(life, each_mourner_is_told_once_and_the_killer_never) {
  person &p = add_man(), &wife = add_woman(sect::forge, {1, 2}), &killer = add_woman();
  person &pupil = add_man(), &estranged = add_man();
  p.par = wife.id, wife.par = p.id;
  // The wife is now also the master of the dead man, yet she may be told only once, as his spouse.
  // The killer is his friend and gets no record at all.
  apprentice_to(wife, p);
  killer.setfriends(p.id);
  apprentice_to(p, pupil);
  // Listed as a child, but with no parent set on his own side, so he does not mourn.
  p.cds.insert(estranged.id);
  script({0.5f, 0.5f});
  p.dead(killer.id);
  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::grief_cost_a_stage, wife.titled(), rela::spouse, p.id),
                          rec(event::grief_steeled, pupil.titled(), rela::apprentice, p.id)));
  EXPECT_EQ(wife.level_s(), 1);
}

TEST_F(life, a_captors_death_frees_the_player_and_the_captives) {
  person &captor = add_man(), &captive = add_woman();
  captive.par0 = captor.id;
  w.leaveevent(absence::hidden_away, captive);
  captive.leavec(nobody);
  w.set_mydo(phase::held);
  // While the player is held, the activity slot carries the captor's id, which ties the player to
  // this captor.
  w.set_act(captor.id);
  captor.dead(nobody);
  EXPECT_EQ(w.act(), activity::journey);
  EXPECT_EQ(w.mydo(), phase::waiting);
  // The death alone does not bring the captive back; her next `leaveevent` does.
  captive.leaveevent();
  EXPECT_FALSE(captive.leave());
  EXPECT_THAT(own_records(captor),
              ElementsAre(rec(event::freed_by_captors_death, captive.titled(), captor.id)));
}

TEST_F(life, an_office_passes_to_an_apprentice_whose_own_passes_on_in_turn) {
  person &saint = add_man(sect::swords, {8, 0}), &heir = add_man(sect::swords, {6, 0});
  add_man(sect::swords, {7, 0});
  person& strongest = add_man(sect::swords, {7, 1});
  saint.job = rank::paragon, heir.job = rank::elder;
  // The bond outweighs strength: the heir at {6, 0} becomes paragon ahead of the men at {7, 0} and
  // {7, 1}. His old office then goes by strength to {7, 1}, and that record comes first.
  apprentice_to(saint, heir);
  script({hit});
  saint.changejob(nobody);
  EXPECT_THAT(
      world_records(),
      ElementsAre(rec(event::office_inherited, sect::swords, strongest.id, heir.id, rank::elder),
                  rec(event::office_inherited, sect::swords, heir.id, saint.id, rank::paragon),
                  rec(event::became_sword_saint, heir.id)));
  EXPECT_EQ(w.personsface[heir.id].hair_color, dns::eyecolor[8]);
}

TEST_F(life, an_office_without_a_candidate_goes_to_a_newcomer) {
  person& leader = add_man(sect::healers, {8, 0});
  leader.job = rank::leader;
  leader.dead(nobody);
  EXPECT_EQ(w.persons[1].job, rank::leader);
  EXPECT_EQ(w.persons[1].level_l(), 6);
}

TEST_F(life, an_absence_whose_outcome_fails_ends_without_a_record) {
  person& p = add_man();
  script({}, hit);
  for (const event outcome : {event::freed_by_a_fellow, event::returned_with_a_child,
                              event::captor_exposed, event::beast_came_to_thank}) {
    returns(p, outcome, nobody);
  }
  EXPECT_THAT(world_records(), IsEmpty());
}

TEST_F(life, those_who_return_bring_their_story) {
  person &p = add_woman(sect::forge), &other = add_man(sect::swords);
  add_man(sect::forge);
  returns(p, event::returned_with_a_child, other.id);
  // `p` and `other` stay in use after the birth, so `persons` must keep references valid while it
  // grows.
  const person& child = w.persons[p.cds[0]];
  EXPECT_TRUE(child.age == 0 && child.mo == p.id && child.fa == nobody);

  script({}, hit);
  other.addtag(trait::wounded);
  returns(p, event::relative_returned_without_cure, other.id);
  EXPECT_TRUE(other.has(trait::wounded));
  returns(p, event::cured_by_relative, other.id);
  EXPECT_FALSE(other.has(trait::wounded));
  returns(p, event::captor_exposed, other.id);
  EXPECT_TRUE(other.demonic());
  returns(p, event::beast_came_to_thank, other.id);
  EXPECT_TRUE(p.frs.contains(other.id));
  other.set_leave(true);
  // One outcome has three endings, chosen by the state of `other`: befriended when present, not
  // found when on leave, too late when dead.
  returns(p, event::beast_came_to_thank, other.id);
  returns(p, event::captor_exposed, other.id);
  other.set_live(false);
  returns(p, event::beast_came_to_thank, other.id);
  EXPECT_THAT(own_types(p),
              ElementsAre(event::returned_with_a_child, event::relative_returned_without_cure,
                          event::cured_by_relative, event::captor_exposed,
                          event::beast_came_to_thank, event::beast_found_nobody,
                          event::dead_captor_exposed, event::beast_came_too_late));
}

}  // namespace
}  // namespace annals
