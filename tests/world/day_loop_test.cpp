/*
 * Tests how days pass: mainloop0 lives one day if its gates are open, mainloop repeats that on the
 * clock of a scheduler, and catch_up lives many days in a row without asking anything. Further
 * tests cover what the chronicle stores and what it feeds to the screen, and the reset by varinit.
 * The world starts on day 10 of year 1, so the day number shows how many days were lived.
 */
#include <stdexcept>

#include "support/world_fixture.h"

namespace annals {
namespace {

/// A running world in which nothing happens by chance, and no journey ends.
struct ticking : world_fixture {
  ticking() {
    script({});
    w.ints.set(key::journeylv, 170);
    // This gate is not open by itself, and with it closed mainloop0 does nothing.
    w.days.set_onloop(true);
  }

  int day() const { return w.ints[key::day]; }
};

TEST_F(ticking, runs_only_while_every_gate_is_open) {
  w.days.mainloop0();
  EXPECT_EQ(day(), 11);
  EXPECT_EQ(screen.days_begun, 1);
  EXPECT_TRUE(w.days.onloop());

  // Closes the gates one at a time, with the others open: onloop1, then onloop, then the flag ge.
  // Each is enough to keep the day at 11.
  w.days.onloop1 = false;
  w.days.mainloop0();
  w.days.onloop1 = true;
  w.days.set_onloop(false);
  w.days.mainloop0();
  w.days.set_onloop(true);
  w.flags.set(key::ge, true);
  w.days.mainloop0();
  EXPECT_EQ(day(), 11);
}

TEST_F(ticking, follows_the_speed_of_the_settings) {
  platform::scheduler clock;
  clock.start(w.days.mainloop());
  // Set after the loop has started. The day still reaches 12 within the first quarter of a second,
  // and the next one takes 2 seconds at this speed: 1.9 are too few, and 0.1 more completes it.
  w.sf.set(setting::gamespeed, 3);
  clock.step(0.25);
  EXPECT_EQ(day(), 12);
  clock.step(1.9);
  EXPECT_EQ(day(), 12);
  clock.step(0.1);
  EXPECT_EQ(day(), 13);
}

TEST_F(ticking, survives_an_error_in_redrawing) {
  // Throws at two points of each redraw. From day 10 to day 12 two days pass, hence at least four
  // errors, and the loop must go on regardless.
  struct broken_screen : presenter {
    void day_begins() override { throw std::runtime_error("no date label"); }
    void changed(shown what) override {
      if (what == shown::progress) throw std::runtime_error("no bar");
    }
  } broken;
  w.attach(broken);
  platform::scheduler clock;
  clock.start(w.days.mainloop());
  clock.step(0.25);
  EXPECT_EQ(day(), 12);
  EXPECT_TRUE(w.days.onloop());
  EXPECT_GE(errors(), 4);
  // The exact number may vary with how often the screen is told of progress, so the count reached
  // is declared as expected.
  errors_expected = errors();
}

TEST_F(ticking, asks_the_questions_of_a_day_that_failed) {
  w.addevent({question::event60, add_man().id});
  // Nobody has the id 99. Written straight into the map, it makes the day fail, but the date has
  // moved on by then, and the question is still asked and closes the gate until it is answered.
  w.ints.set(key::act, 99);
  w.days.mainloop0();
  errors_expected = 1;
  EXPECT_EQ(day(), 11);
  EXPECT_EQ(screen.asked.size(), 1u);
  EXPECT_FALSE(w.days.onloop());
}

TEST_F(ticking, saves_when_enough_quiet_days_have_passed) {
  // Two days count this down to 0 without saving. The third saves and sets the count to 729.
  w.days.savetime = 2;
  w.days.mainloop0();
  w.days.mainloop0();
  EXPECT_EQ(screen.autosaves, 0);
  w.days.mainloop0();
  EXPECT_EQ(screen.autosaves, 1);
  EXPECT_EQ(w.days.savetime, 729);
}

TEST_F(ticking, catches_up_without_asking_or_touching_the_gate) {
  person& p = add_man();
  // The gate is closed beforehand to show that catch_up runs regardless of it and leaves it
  // closed.
  w.days.set_onloop(false);
  w.addevent({question::event146, p.titled(), event::shy_proposal});
  w.addevent({question::event210, p.id});
  w.addevent({question::event237, p.titled()});
  w.days.catch_up(365);

  EXPECT_EQ(w.ints[key::year], 2);
  EXPECT_EQ(day(), 10);
  EXPECT_EQ(w.player.age(), 21);
  EXPECT_THAT(screen.asked, IsEmpty());
  // All three questions are settled without her. Only the proposal leaves a record in the feed,
  // that of an offer refused.
  EXPECT_THAT(told_in(screen.feed), ElementsAre(rec(event::great_offer_refused, p.titled())));
  EXPECT_FALSE(w.days.onloop());
  EXPECT_FALSE(w.days.onskip);
  EXPECT_EQ(w.days.savetime, 100);
}

TEST_F(ticking, the_game_does_not_end_during_the_catch_up) {
  w.addevent(question::job1dead);
  w.addevent(question::gameend);
  // Both questions are taken off the queue unasked, and the flag ge stays unset, so the world can
  // be played on after the catch-up.
  w.days.catch_up(2);
  EXPECT_TRUE(w.questions.events.empty());
  EXPECT_THAT(screen.asked, IsEmpty());
  EXPECT_FALSE(w.flags[key::ge]);
}

using chronicling = world_fixture;

TEST_F(chronicling, stores_what_the_setting_keeps_out_of_the_feed) {
  w.sf.set(setting::histype, 1);
  w.ints.set(key::year, 12);
  w.addhistory({event::player_broke_through, level{3, 1}});
  // With the setting at 1 this death is kept out of the feed, but it is stored in both lists of
  // the chronicle.
  w.addhistory({event::died_of_old_age, 0, 0, 5});

  // Owner 0 for the world, the year 12, the event, and then the level as realm and step.
  EXPECT_THAT(w.chronicle.historylistall.front(), ElementsAre(0, 12, 214, 3, 1));
  EXPECT_EQ(w.chronicle.historylistall.size(), 2);
  EXPECT_EQ(w.chronicle.savehistory, w.chronicle.historylistall);
  EXPECT_THAT(types_in(screen.feed), ElementsAre(event::player_broke_through));
}

TEST_F(chronicling, keeps_back_the_last_thirty_records_of_a_catch_up) {
  w.days.onskip = true;
  for (int n = 0; n < 45; ++n) w.addhistory({event::gem_found, n});
  EXPECT_TRUE(screen.feed.empty());

  w.chronicle.show_temphis();
  // Showing them a second time must add nothing. Of the records 0 to 44, the thirty kept are 15 to
  // 44.
  w.chronicle.show_temphis();
  ASSERT_EQ(screen.feed.size(), 30);
  EXPECT_EQ(told_in(screen.feed).front(), rec(event::gem_found, 15));
  EXPECT_EQ(told_in(screen.feed).back(), rec(event::gem_found, 44));
}

TEST_F(ticking, a_reset_empties_the_world_and_keeps_the_settings) {
  person& p = add_man();
  p.set_onstar(true);
  w.record({event::visited, p.titled()}, {world, own(p)});
  w.addevent({question::event60, p.id});
  // Asks the question, so that the reset also has a pending answer to drop.
  w.questions.dayevent();
  w.sf.set(setting::gamespeed, 2);
  w.varinit();

  EXPECT_EQ(w.persons.size(), 0);
  EXPECT_EQ(w.persons.onstarnum, 0);
  // p no longer exists after varinit, so the id of the first person is written out as 0.
  EXPECT_FALSE(w.personsface.contains(0));
  EXPECT_FALSE(w.ints.contains(key::year));
  EXPECT_TRUE(w.chronicle.savehistory.empty() && w.saveinfohistory.empty());
  EXPECT_FALSE(w.questions.awaits_answer());
  EXPECT_THAT(screen.cards_removed, ElementsAre(0));
  EXPECT_EQ(w.sf[setting::gamespeed], 2);
}

}  // namespace
}  // namespace annals
