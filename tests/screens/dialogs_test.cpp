/*
 * Checks how questions and tips take hold of the screen and let go of it again. A test queues a
 * question in the world and lets a tick bring it up; the days then stand still until it is
 * answered, and a further question in the queue follows it. The setting autoselect decides whether
 * a question answers itself: 0 gives it a countdown of 30 seconds, 1 gives it none.
 */
#include "support/game_fixture.h"

namespace annals {
namespace {

using dns::af;

struct questions : game_fixture {
  questions() { begin_paused(); }

  /// A child asks to be her apprentice, which yes makes it.
  person& ask_for_apprenticeship() {
    person& child = meet();
    w().questions.addevent({question::event60, child.id});
    return child;
  }

  std::string countdown() { return text("yesornowithbt/Image/nobt/timetext"); }
};

TEST_F(questions, a_question_waits_for_its_answer_and_blocks_the_screen_behind_it) {
  const person& child = ask_for_apprenticeship();
  tick();
  EXPECT_EQ(g->window.audio("se").clip(), "se/ask");
  EXPECT_FALSE(shown("yesornowithbt/Image/nobt/timetext"));
  click("sysbt/bt0");
  EXPECT_FALSE(shown("people"));
  // Longer than the 30 seconds of a countdown, so a question without one is seen to wait on.
  robot().wait(40);
  EXPECT_FALSE(w().days.onloop());

  click("yesornowithbt/Image/yesbt");
  EXPECT_EQ(child.ma, the_player);
  EXPECT_FALSE(shown("yesornowithbt"));
  EXPECT_TRUE(w().days.onloop());
}

TEST_F(questions, a_question_ends_a_press_that_began_before_it) {
  robot().press(at("rrect/jbt"));
  robot().step(30);
  ask_for_apprenticeship();
  tick();
  // Counted only once the question is up, so whatever the held button did before does not matter.
  // Neither holding on for ten frames nor letting go may add a click.
  const int heard = clicks_heard();
  robot().step(10);
  robot().release();
  EXPECT_EQ(clicks_heard(), heard);
}

TEST_F(questions, a_finger_scrolls_and_taps_but_not_through_a_question) {
  const node column = at("crect");
  for (int card = 0; card < 8; ++card) meet().set_onstar(true);
  const node card = at("crect/content").children().at(5);
  robot().swipe(card, 0, -150);
  EXPECT_LT(column.scroll_position(), node::top);
  EXPECT_EQ(w().act(), activity::journey) << "a drag chooses no card";

  robot().wait(5);
  column.scroll_to(node::top);
  ask_for_apprenticeship();
  tick();
  robot().swipe(at("crect/content/actbt0"), 0, -80);
  robot().wheel(at("crect/content/actbt0"), 3);
  EXPECT_EQ(column.scroll_position(), node::top);
  // A swipe over no distance is a tap, and on the question itself it still counts.
  robot().swipe(at("yesornowithbt/Image/nobt"), 0, 0);
  EXPECT_FALSE(shown("yesornowithbt"));
}

TEST_F(questions, the_back_key_does_not_leave_the_days_waiting_for_the_question_it_replaces) {
  launch({.device = platform::device::android});
  robot().wait(1);
  w().questions.addevent(question::job1dead);
  robot().wait(1);
  ASSERT_EQ(text("yesorno/Image/Text"), af["job1dead0"]);
  // The question of the back key comes up in the same panel, in place of the one that holds the
  // days. Declining it must therefore release the days as well, since the replaced question can no
  // longer be answered.
  robot().press_back_key();
  click("yesorno/Image/nobt");
  EXPECT_TRUE(w().days.onloop());
}

TEST_F(questions, a_name_in_a_question_opens_a_panel_that_can_be_closed_again) {
  const person& child = ask_for_apprenticeship();
  tick();
  click("yesornowithbt/Image/Text/namebt0");
  EXPECT_EQ(g->game.view().infonum(), child.id);
  // While a question waits, the panel opened from it offers no gifts.
  EXPECT_FALSE(shown("info/content/giftbt"));
  click("infobackbt/bt0");
  EXPECT_FALSE(shown("info"));
  click("yesornowithbt/Image/nobt");
  EXPECT_FALSE(shown("yesornowithbt"));
}

TEST_F(questions, a_question_comes_up_in_front_of_an_open_panel) {
  // The panel is opened before the tick, so the question arrives second and must still be within
  // reach of a click.
  g->game.view().showinfo(ask_for_apprenticeship().id);
  tick();
  click("yesornowithbt/Image/nobt");
  EXPECT_FALSE(shown("yesornowithbt"));
  EXPECT_TRUE(shown("info"));
}

TEST_F(questions, each_countdown_answers_only_its_own_question) {
  w().sf.set(setting::autoselect, 0);
  ask_for_apprenticeship();
  const person& second = ask_for_apprenticeship();
  tick();
  EXPECT_EQ(countdown(), "(30s)");
  robot().wait(29.5);
  // Half a second is left and shows as 1, so the countdown rounds up.
  EXPECT_EQ(countdown(), "(1s)");

  click("yesornowithbt/Image/yesbt");
  // The first countdown would have run out half a second after the click. The second question is
  // still there after 29.5 seconds, so it has its own 30, and one more second takes it past them.
  robot().wait(29.5);
  EXPECT_TRUE(shown("yesornowithbt"));
  robot().wait(1);
  EXPECT_FALSE(shown("yesornowithbt"));
  // Running out of time counts as no.
  EXPECT_NE(second.ma, the_player);
  EXPECT_TRUE(w().days.onloop());
}

TEST_F(questions, switching_the_countdown_off_answers_at_its_next_second) {
  w().sf.set(setting::autoselect, 0);
  ask_for_apprenticeship();
  tick();
  w().sf.set(setting::autoselect, 1);
  // Just over a second, so that one full second of the countdown passes. The question is then
  // answered early instead of being left to wait without a countdown.
  robot().wait(1.1);
  EXPECT_FALSE(shown("yesornowithbt"));
}

TEST_F(questions, a_tip_fits_its_text_and_closes_on_a_click) {
  g->game.view().showtip("one");
  const float low = at("helps/Image").height();
  g->game.view().showtip("one\ntwo\nthree");
  EXPECT_GT(at("helps/Image").height(), low);
  EXPECT_FLOAT_EQ(at("helps/Image").height(), at("helps/Image/Text").preferred_height() + 40);
  click("helps");
  EXPECT_FALSE(shown("helps"));
}

TEST_F(questions, the_ascension_ends_the_days_and_leaves_the_world_to_be_read) {
  w().questions.addevent({question::gameend});
  tick();
  EXPECT_EQ(text("gameend/Image/line/title"), af["gameendtitle"]);
  click("gameend/Image/bt");
  // The button can still be clicked by the robot, so the missing sound is what shows that the days
  // cannot be started again.
  const int heard = clicks_heard();
  click("rrect/jbt");
  EXPECT_EQ(clicks_heard(), heard);
  click("rrect/logbt");
  EXPECT_TRUE(shown("log"));
}

}  // namespace
}  // namespace annals
