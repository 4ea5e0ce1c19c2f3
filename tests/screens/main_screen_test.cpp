/*
 * Drives the main screen by clicks and frames and compares what its nodes show with the state of
 * the world. The fixture starts every test from a paused game. A test usually changes the world
 * through w(), lets the view catch up by day_begins(), tick() or some frames of the robot, and
 * then reads nodes back by their paths. star() supplies the path of a person's card, while
 * write_records() and feed() are the two ends of the feed tests: records go into the world at one
 * end and come out as lines at the other.
 */
#include "support/game_fixture.h"
#include "world/names.h"
#include "world/spirits.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;
using testing::EndsWith;

struct main_screen : game_fixture {
  main_screen() { begin_paused(); }

  /// Stars a grown man with whom she can practise, and returns the path of his card.
  std::string star(person& p) {
    // Thirty lies above 18, the age from which a man's card shows its extra parts. A test that
    // needs another age sets it after this call.
    p.age = 30;
    p.set_onstar(true);
    return cat("crect/content/p", p.id);
  }

  /// Writes records whose lines name `p`.
  void write_records(const person& p, int count) {
    for (int n = 0; n < count; ++n) w().addhistory({event::visited, p.titled()});
  }

  // Read afresh at each call, with the newest line at the back. A list taken before a wait does
  // not gain the lines that arrive during it.
  std::vector<node> feed() { return at("rrect/rect/content").children(); }
};

TEST_F(main_screen, yang_buys_each_upgrade_after_a_question) {
  const char* const buttons[] = {"text2/bt", "text3/bt", "bt0/bt", "bt1/bt", "bt2/bt"};
  w().player.set_lvups(50);
  w().player.set_yang(0);
  for (const char* button : buttons) {
    click(cat("lrect/content/", button));
    EXPECT_EQ(take_tip(), af["noyang"]) << button;
  }

  // Six yang pay for the five upgrades below and leave 1. The refused question in between must
  // cost nothing, or the remainder would be 0.
  w().player.set_yang(6);
  const int power = w().player.skill_level(skill::power);
  click("lrect/content/text3/bt");
  click("yesorno/Image/nobt");
  for (const char* button : buttons) {
    click(cat("lrect/content/", button));
    click("yesorno/Image/yesbt");
  }
  EXPECT_EQ(text("lrect/content/text1/text2"), af["yang"] + " 1");
  EXPECT_EQ(text("lrect/content/text2/Text"), af["lvups"] + "55%");
  EXPECT_THAT(text("lrect/content/text3/text0"), EndsWith("/200"));
  EXPECT_EQ(text("lrect/content/bt1/Text"), cat(af["skillc1"], " lv", power + 1));

  // A value above the limit is shown as 100%, and the button then answers with a tip instead of
  // the question.
  w().player.set_lvups(120);
  EXPECT_EQ(text("lrect/content/text2/Text"), af["lvups"] + "100%");
  click("lrect/content/text2/bt");
  EXPECT_EQ(take_tip(), af["lvupsfull"]);
}

TEST_F(main_screen, the_ranking_is_offered_from_120_persons_on) {
  while (w().persons.size() < 119) meet();
  // The button is looked for only after day_begins() has brought the view up to date, here with
  // 119 persons and below with 120.
  g->game.view().day_begins();
  EXPECT_FALSE(shown("sysbt/bt3"));
  meet();
  g->game.view().day_begins();
  EXPECT_TRUE(shown("sysbt/bt3"));
}

TEST_F(main_screen, pressing_on_travels_a_day_and_repeats_while_held) {
  w().ints.set(key::journey, 0);
  click("rrect/jbt");
  EXPECT_EQ(w().ints[key::journey], 1);
  EXPECT_GT(at("crect/content/actbt0/bar/Image").value(), 0);

  // The first 23 frames of the press add nothing to the 1 from the click above. The 7 frames after
  // them add one day each and the release adds one more, so 1 + 7 + 1 = 9. The 30 idle frames at
  // the end would reveal a repeat that outlives the press.
  robot().press(at("rrect/jbt"));
  robot().step(23);
  EXPECT_EQ(w().ints[key::journey], 1);
  robot().step(7);
  robot().release();
  robot().step(30);
  EXPECT_EQ(w().ints[key::journey], 1 + 7 + 1);
}

TEST_F(main_screen, a_card_comes_with_a_star_is_chosen_by_a_click_and_goes_with_the_star) {
  person& p = meet();
  const std::string card = star(p);
  EXPECT_EQ(text(card + "/namebt/Text"), rename(w(), p.id));
  EXPECT_FALSE(shown(card + "/act"));

  click(card + "/text2");
  EXPECT_EQ(w().act(), p.id);
  EXPECT_EQ(at(card).tint(), dns::coloract);
  EXPECT_EQ(text(card + "/act"), af["act2"]);
  EXPECT_TRUE(at("crect/content/actbt0").interactable());
  click(card + "/act/helpbt");
  EXPECT_EQ(take_tip(), af["help_act2"]);

  // Losing the star removes the card's node altogether, so looking it up throws, and the activity
  // falls back to the journey on actbt0.
  p.set_onstar(false);
  EXPECT_THROW(at(card), std::out_of_range);
  EXPECT_EQ(at("crect/content/actbt0").tint(), dns::colorr);
}

TEST_F(main_screen, an_activity_out_of_view_is_named_at_the_edge_of_the_column) {
  // Eight starred cards make the column longer than its view, so the last one is out of sight when
  // the column is scrolled to the top.
  for (int n = 0; n < 7; ++n) star(meet());
  person& last = meet();
  const std::string card = star(last);
  click(card + "/text2");
  at("crect").scroll_to(node::top);
  EXPECT_THAT(text("crect/marker/Text"), testing::StartsWith(rename(w(), last.id)));
  click("crect/marker");
  EXPECT_FALSE(shown("crect/marker"));

  // Clicking the strip scrolled down to the last card. Without its star that person can't stay the
  // activity, so the journey takes over, and its card is now the one out of view.
  last.set_onstar(false);
  EXPECT_TRUE(shown("crect/marker"));
  EXPECT_EQ(text("crect/marker/Text"), af["journey"]);
}

TEST_F(main_screen, the_strip_names_the_real_activity_after_a_start_up_and_every_change) {
  for (int n = 0; n < 7; ++n) star(meet());
  // Kept as an id because the person is looked up again after load_paused(), where a reference
  // taken before the load need not hold.
  const int last = meet().id;
  star(w().persons[last]);
  w().set_act(last);
  g->game.life().saves().qsavegame();
  load_paused();
  // A strip that is not shown reads as an empty text, so the stale text of a hidden node can't
  // satisfy a comparison.
  const auto strip_at = [this](float position) {
    at("crect").scroll_to(position);
    return shown("crect/marker") ? text("crect/marker/Text") : "";
  };
  EXPECT_EQ(strip_at(node::top), cat(rename(w(), last), " · ", af["act2"]));

  w().set_act(activity::journey);
  EXPECT_EQ(strip_at(node::bottom), af["journey"]);
  w().set_act(last);
  EXPECT_EQ(strip_at(node::top), cat(rename(w(), last), " · ", af["act2"]));

  // No power left forces the rest, which the strip names at the next tick. Once her power is full
  // again the strip names the journey, not the companion who was chosen before the rest.
  w().player.set_atk(0);
  tick();
  EXPECT_EQ(strip_at(node::bottom), af["actbt3"]);
  w().player.set_atk(w().player.atkmax());
  tick();
  EXPECT_EQ(strip_at(node::bottom), af["journey"]);
  // Of the cards in view, exactly the journey's may carry a tint other than the plain one. This
  // catches a highlight left behind on a former activity.
  for (const node& card : at("crect/content").children()) {
    if (!card.shown()) continue;
    EXPECT_EQ(card.tint() != dns::colorw, card.name() == "actbt0") << card.name();
  }
}

TEST_F(main_screen, only_a_grown_mans_card_shows_longing_reserve_and_yang) {
  const struct {
    sex_code sex;
    int age;
    bool expected;
  } cases[] = {
      {sex_code::male, 17, false}, {sex_code::male, 18, true}, {sex_code::female, 30, false}};
  for (const auto& [sex, age, expected] : cases) {
    person& p = meet({.sex = sex});
    const std::string card = star(p);
    p.age = age;
    // Set in every case, so that only sex and age can decide whether the mark is shown.
    p.yang = true;
    g->game.view().day_begins();
    for (const char* part : {"/handcuffs", "/text1", "/text6", "/yang"}) {
      EXPECT_EQ(shown(card + part), expected) << part << " at " << age;
    }
  }
}

TEST_F(main_screen, while_she_is_held_only_names_and_portraits_answer) {
  person& p = meet();
  const std::string card = star(p);
  w().ints.set(key::par, p.id);
  w().refreshpbtlove(p.id);
  w().set_act(p.id);
  w().set_mydo(phase::held);
  g->game.view().day_begins();
  EXPECT_EQ(text(card + "/act"), af["act4"]);

  // Counted after the setup, so that the clicks below are the only ones that could raise it. Both
  // the count and the activity must stay as they are.
  const int heard = clicks_heard();
  for (const std::string& path :
       {cat("crect/content/actbt0"), card + "/divorcebt", cat("rrect/jbt")}) {
    click(path);
  }
  EXPECT_EQ(clicks_heard(), heard);
  EXPECT_EQ(w().act(), p.id);
  click(card + "/face");
  EXPECT_TRUE(shown("info"));
}

TEST_F(main_screen, the_forced_rest_shows_while_her_power_is_low) {
  w().player.set_level_l(3);
  // At 15% of her full power the bar stands at one half, so it does not simply show her share of
  // atkmax, which would give 0.15.
  w().player.set_atk(w().player.atkmax() * 15 / 100);
  tick();
  EXPECT_TRUE(shown("crect/content/actbt3"));
  EXPECT_NEAR(at("crect/content/actbt3/bar/Image").value(), 0.5, 0.01);
  w().player.set_atk(w().player.atkmax());
  tick();
  EXPECT_FALSE(shown("crect/content/actbt3"));
}

TEST_F(main_screen, forging_gives_way_to_the_sword_souls_card) {
  EXPECT_FALSE(shown("crect/content/actbt1"));
  getsword(w());
  // With these values a single tick after the click completes the forging, and the card of id -2
  // takes the place of actbt1.
  w().ints.set(key::act1max, 1);
  w().player.set_exp(10);
  tick();
  click("crect/content/actbt1");
  tick();
  EXPECT_FALSE(shown("crect/content/actbt1"));
  EXPECT_EQ(text("crect/content/p-2/name"), dns::reswordname(w().ints));

  w().player.set_atk(w().player.atkmax());
  click("crect/content/p-2/text5");
  tick();
  EXPECT_EQ(text("crect/content/p-2/text5"), af["s_day"] + "1");
  EXPECT_FALSE(shown("crect/content/p-2/yang"));
}

TEST_F(main_screen, the_feed_shows_five_lines_a_second_and_keeps_the_newest_thirty) {
  const person& p = meet();
  // Lets the lines already on their way arrive, so that `before` is a steady base for the counts
  // below.
  robot().wait(1);
  const std::size_t before = feed().size();
  write_records(p, 45);
  robot().wait(1);
  EXPECT_EQ(feed().size(), before + 5);

  click("sysbt/bt2");
  robot().wait(10);
  EXPECT_EQ(feed().size(), before + 5) << "lines wait while the panel is hidden";
  click("backbt/bt0");
  // Five of the 45 lines are in and 40 are left, which take 8 seconds at five a second. Ten
  // seconds are enough, and the oldest lines have to go to keep the count at 30.
  robot().wait(10);
  EXPECT_EQ(feed().size(), 30u);
  EXPECT_NEAR(at("rrect/rect").scroll_position(), node::bottom, 1e-3);

  robot().click(feed().back().find("namebt0"));
  EXPECT_EQ(g->game.view().infonum(), p.id);
}

TEST_F(main_screen, the_feed_leaves_a_reader_who_scrolled_up_in_peace) {
  const person& p = meet();
  write_records(p, 20);
  // Twenty lines need 4 seconds, so none is still on its way when the wheel moves the view up.
  robot().wait(5);
  robot().wheel(at("rrect/rect"), -100);
  write_records(p, 3);
  robot().wait(1);
  EXPECT_EQ(at("rrect/rect").scroll_position(), node::top);
}

TEST_F(main_screen, the_feed_fits_its_lines_to_the_other_layout) {
  const stage scene(g->window);
  scene.arrange(platform::orientation::portrait);
  write_records(meet(), 1);
  robot().wait(1);
  const std::size_t lines = feed().size();
  // The lines were laid out for portrait. Turning the window must keep their number and refit
  // their parts, none of which may reach past the right edge of its line.
  scene.arrange(platform::orientation::landscape);
  robot().wait(1);
  ASSERT_EQ(feed().size(), lines);
  for (const node& part : feed().back().children()) {
    EXPECT_LE(part.x() + part.width(), feed().back().width());
  }
}

TEST_F(main_screen, a_line_keeps_the_star_of_the_moment_when_it_was_written) {
  person& p = meet();
  p.set_onstar(true);
  write_records(p, 1);
  // The star goes after the record is written but before its line reaches the feed, so the line
  // can't take the star from the person's present state.
  p.set_onstar(false);
  robot().wait(1);
  EXPECT_EQ(feed().back().find("namebt0/Text").text(), rename(w(), p.id) + "★");
}

}  // namespace
}  // namespace annals
