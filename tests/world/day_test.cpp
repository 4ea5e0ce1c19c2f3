/*
 * Tests what a day changes. adddate moves the calendar, her power, her age and the question of her
 * lifespan; addday goes on to the people and the offices they hold. Birthday gifts, sickbed visits
 * and display names are tested by calling their functions directly. The a_day tests script no
 * draws, so that what they see are the fixed effects of a day and not its chance events.
 */
#include "world/day.h"

#include "support/world_fixture.h"
#include "world/calendar.h"
#include "world/names.h"
#include "world/well_wishers.h"

namespace annals {
namespace {

// Built from the dictionary in force, so the comparison does not depend on the language.
std::string date_text(int year, int month, int day) {
  const dictionary& af = dns::af;
  return platform::cat(af["date0"], year, af["date1"], month, af["date2"], day, af["date3"]);
}

struct a_day : world_fixture {
  a_day() { script({}); }

  void set_date(int month, int day) {
    w.ints.set(key::month, month);
    w.ints.set(key::day, day);
  }
};

TEST_F(a_day, turns_months_and_years_without_a_leap_day) {
  set_date(2, 27);
  // adddate returns true when a month turns: from the 27th to the 28th it is false, and the next
  // call goes straight to 1 March.
  EXPECT_FALSE(adddate(w));
  EXPECT_TRUE(adddate(w));
  EXPECT_EQ(redate(w), date_text(1, 3, 1));

  set_date(12, 31);
  // Switched off here to show that the turn of the month and year gives the visit back.
  w.column.switchvisit(false);
  EXPECT_TRUE(adddate(w));
  EXPECT_EQ(redate(w), date_text(2, 1, 1));
  EXPECT_TRUE(w.column.visitb());
}

TEST_F(a_day, gives_back_power_daily_when_spent_and_monthly_when_low) {
  struct row {
    int day, before, after;
  };
  set_player_level({5, 0});  // A full power of 50,000.
  // On an ordinary day 100 gains 6 and 20000 gains nothing. When the month turns, anything below
  // 40000, four fifths of full power, gains 400: 39999 becomes 40399, and 100 gets both and
  // becomes 506.
  for (const row r : {row{10, 100, 106}, row{10, 20000, 20000}, row{31, 100, 506},
                      row{31, 39999, 40399}, row{31, 40000, 40000}}) {
    set_date(3, r.day);
    w.player.set_atk(r.before);
    adddate(w);
    EXPECT_EQ(w.player.atk(), r.after) << "from " << r.before;
  }
}

TEST_F(a_day, raises_the_lifespan_question_from_the_last_birthday_on) {
  w.player.set_age(99);
  set_date(12, 28);
  adddate(w);
  EXPECT_TRUE(w.questions.events.empty());
  adddate(w);
  adddate(w);
  EXPECT_EQ(w.player.age(), 100);
  // The first day queued nothing. The next two, in which she turns 100, queue two questions, since
  // the question is raised again as long as it applies.
  ASSERT_EQ(w.questions.events.size(), 2u);
  EXPECT_EQ(w.questions.events.front().name, question::job1dead);
}

TEST_F(a_day, writes_the_book_of_offices_anew) {
  const auto appoint = [&](sect fami, rank job) -> person& {
    person& p = add_man(fami);
    p.job = job;
    return p;
  };
  const person& saint = appoint(sect::swords, rank::paragon);
  const person& lord = appoint(sect::demonic, rank::leader);
  appoint(sect::forge, rank::elder);
  appoint(sect::forge, rank::elder);
  appoint(sect::monks, rank::leader).set_live(false);
  appoint(sect::beasts, rank::member).set_d(false);
  person& head = appoint(sect::houses, rank::elder);
  // The houses have a head each, an elder whose type says which house is his: type 5 fills njob85
  // and job85.
  head.type = 5;
  // One past the last house, so he must not be entered for any.
  appoint(sect::houses, rank::elder).type = house_count;
  // These three entries are out of date on purpose, and addday has to replace them. The monks'
  // leader is dead, so the flag goes and njob63 is nobody; the forge has two elders and not 4.
  w.flags.set(key::has_leader[sect::monks], true);
  w.flags.set(key::sect_known[sect::beasts], true);
  w.ints.set(key::elder_count[sect::forge], 4);
  addday(w);

  // The names are spelled out instead of taken from key, so a change to the spelling used in a
  // save makes the test fail.
  EXPECT_EQ(w.ints[int_key("njob44")], saint.id);
  EXPECT_EQ(w.ints[int_key("njob203")], lord.id);
  EXPECT_EQ(w.ints[int_key("njob85")], head.id);
  EXPECT_EQ(w.ints[int_key("njob63")], nobody);
  EXPECT_EQ(w.ints[int_key("job12")], 2);
  for (const char* name : {"job44", "job203", "job85", "bbs6"}) {
    EXPECT_TRUE(w.flags[flag_key(name)]) << name;
  }
  for (const char* name : {"job43", "job63", "job83", "bbs7"}) {
    EXPECT_FALSE(w.flags[flag_key(name)]) << name;
  }
}

TEST_F(a_day, is_lived_by_those_present_and_leaves_the_dead_untouched) {
  person& man = add_man(sect::swords, {5, 0});
  person& woman = add_woman();
  person& away = add_man();
  person& dead = add_man();
  man.set_atk(1);
  woman.force_star();
  away.set_leave(true);
  away.evtime = 10;
  away.evnum = event::escaped_captivity;
  dead.set_live(false);
  dead.oc = false;
  // The last day of March, so that the turn of the month restores the man's power: 1 + 400 is the
  // least he may end with.
  set_date(3, 31);
  addday(w);

  EXPECT_THAT(w.persons3, ElementsAre(man.id));
  EXPECT_THAT(w.persons4, ElementsAre(woman.id));
  // Only the two who are present live the day. For the one who is away, just evtime counts down,
  // from 10 to 9.
  EXPECT_EQ(w.person_days, 2);
  EXPECT_EQ(w.persons.onstarnum, 1);
  EXPECT_GE(man.atk(), 401);
  EXPECT_EQ(away.evtime, 9);
  EXPECT_FALSE(dead.oc);
}

TEST_F(a_day, her_birthday_brings_gifts_from_those_who_love_her) {
  constexpr gift jade{gift_kind::gem, 5};
  // Each giver owns one jade, so the total she receives shows who gave. Love has to be above 80:
  // the giver at 81 gives, the one at 80 does not.
  const auto add_giver = [&](float love) -> person& {
    person& p = add_man(sect::swords);
    p.set_love(love);
    p.addgift(jade);
    return p;
  };
  person& admirer = add_giver(81);
  person& apprentice = add_giver(81);
  apprentice.ma = the_player;
  add_giver(80);
  add_giver(90).set_d(false);
  celebrate_birthday(w);

  EXPECT_THAT(world_records(),
              ElementsAre(rec(event::birthday_gift, admirer.titled(), jade),
                          rec(event::apprentice_birthday_gift, apprentice.id, jade)));
  EXPECT_EQ(w.items.count(jade), 2);
  // The gift leaves the giver's own store as it enters hers.
  EXPECT_EQ(admirer.gs[5], 0);

  // He gets a new jade first, so that an empty store cannot be the reason why the count stays at 2
  // while she is held.
  admirer.addgift(jade);
  w.set_mydo(phase::held);
  w.set_act(admirer.id);
  celebrate_birthday(w);
  EXPECT_EQ(world_records().back(), rec(event::birthday_while_held, admirer.id));
  EXPECT_EQ(w.items.count(jade), 2);
}

TEST(sickbed, a_visitor_cures_brings_a_salve_or_just_sits) {
  struct row {
    sect fami;
    int realm, salves;
    event told;
    int atk, salves_received;
  };
  // A healer of realm 1 cures her and keeps his salve. One of realm 0 cannot, so his salve passes
  // to her and her power stays at 1. The swordsman has neither skill nor salve and only visits.
  for (const row r : {row{sect::healers, 1, 1, event::sickbed_cure, 1600, 0},
                      row{sect::healers, 0, 1, event::sickbed_pill, 1, 1},
                      row{sect::swords, 3, 0, event::sickbed_visit, 1, 0}}) {
    small_world t;
    t.set_player_level({3, 0});
    t.w.player.set_atk(1);
    person& p = t.add_man(r.fami, {r.realm, 0});
    p.set_love(70);
    p.dans[pill::healing] = r.salves;
    t.add_man().set_love(90);  // The newest person never comes.
    t.script({});
    receive_visitor(t.w);

    EXPECT_THAT(t.own_types(p), ElementsAre(r.told));
    EXPECT_EQ(t.w.player.atk(), r.atk);
    EXPECT_EQ(t.w.items.count({gift_kind::pill, pill::healing}), r.salves_received);
    EXPECT_EQ(p.dans[pill::healing], r.salves - r.salves_received);
  }
}

using display_names = world_fixture;

TEST_F(display_names, go_by_sex_and_are_repaired_when_out_of_range) {
  person& man = add_man();
  person& woman = add_woman();
  man.namel = 2;
  man.namef = 1;
  // Both indexes are far outside the tables. rename repairs them in the person as well as in the
  // text: namel becomes 0, and namef takes the scripted draw, 3.
  woman.namel = woman.namef = 1000000;
  man.oc = woman.oc = false;
  script({picks(3, dns::namef4.size())});

  EXPECT_EQ(rename(w, man.id), dns::namel[2] + dns::namef3[1]);
  EXPECT_EQ(rename(w, woman.id), dns::namel[0] + dns::namef4[3]);
  EXPECT_EQ(woman.namef, 3);
  EXPECT_FALSE(man.oc);
  EXPECT_TRUE(woman.oc);
  // The player is not one of the persons, and her id gives the empty text.
  EXPECT_EQ(rename(w, the_player), "");
}

}  // namespace
}  // namespace annals
