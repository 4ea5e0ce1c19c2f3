/*
 * Plays long stretches of the game by clicks, passing time and saves on disk, from a first run to
 * a rebirth and from closing the window to loading again. The helpers of the fixture build on one
 * another: play_until() moves time, travel_until() adds journeys to it, and star_and_practise()
 * uses both to find the partner whom give_a_gift() needs. Starting the game again within a test
 * uses the same data folder, so what was saved before is found there.
 */
#include <fstream>

#include "playtest/random_clicker.h"
#include "support/game_fixture.h"
#include "support/saved_world.h"
#include "world/day.h"
#include "world/names.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

/// One life from the first run to a rebirth, with nothing but clicks and time.
struct playthrough : game_fixture {
  /// Lets time pass, saying no to whatever is asked, until `done`.
  void play_until(const std::function<bool()>& done, const std::function<void()>& meanwhile = {}) {
    // `done` is asked before a question is refused, so a caller who waits for that very question
    // sees it still open. At 6 frames a turn the limit is 120000 frames, after which the test
    // fails instead of running for ever.
    for (int turn = 0; !done(); ++turn) {
      if (turn == 20000) throw std::runtime_error("it never happened");
      if (shown("yesornowithbt")) click("yesornowithbt/Image/nobt");
      if (meanwhile) meanwhile();
      robot().step(6);
    }
  }

  void travel_until(const std::function<bool()>& done) {
    play_until(done, [this] { click("rrect/jbt"); });
  }

  /// The newest name in the feed of somebody she can practise with.
  node partner_in_feed() {
    // Only the last line counts. An empty feed, a line without a name and an open question all
    // give an empty node, which callers take as "not yet".
    const std::vector<node> lines = at("rrect/rect/content").children();
    const node link = lines.empty() ? node() : lines.back().try_find("namebt0");
    if (!link || shown("yesornowithbt")) return {};
    // The link is matched by its text, so a person counts when the name shown equals what rename()
    // gives for them now.
    for (const person& p : w().persons) {
      if (rename(w(), p.id) == link.find("Text").text() && w().column.cans(p)) return link;
    }
    return {};
  }

  void star_and_practise() {
    travel_until([this] { return static_cast<bool>(partner_in_feed()); });
    // Looked up a second time, which finds the same line, because travel_until() returns without
    // another frame once its condition holds.
    robot().click(partner_in_feed());
    partner = g->game.view().infonum();
    click("info/content/text0/starbt");
    click("infobackbt/bt0");
    click(cat("crect/content/p", partner, "/text2"));
    const float exp = w().player.exp();
    // Waits without pressing on, since a click on the journey would replace the activity just
    // chosen.
    play_until([&] { return w().player.exp() > exp; });
    EXPECT_GT(w().persons[partner].sday, 0);
  }

  void give_a_gift() {
    w().items.setg(0, 1);
    // Read after the gem is granted, so that the check below holds whatever she owned before.
    const int owned = w().items.count({gift_kind::gem, 0});
    click(cat("crect/content/p", partner, "/namebt"));
    for (const char* path : {"info/content/giftbt", "info/gift/content/bt1",
                             "info/gift/content/bg1/bt0", "infobackbt/bt0", "infobackbt/bt0"}) {
      click(path);
    }
    EXPECT_EQ(w().items.count({gift_kind::gem, 0}), owned - 1);
  }

  void visit_each_full_screen() {
    while (w().persons.size() < 120) meet();
    // The ranking's button appears from 120 persons on and needs the view brought up to date.
    // Without this step the fourth entry below would have nothing to click.
    g->game.view().day_begins();
    const std::pair<const char*, const char*> screens[] = {
        {"sysbt/bt0", "people"},  {"sysbt/bt1", "item"},  {"sysbt/bt2", "config"},
        {"sysbt/bt3", "ranking"}, {"rrect/logbt", "log"}, {"lrect/content/face", "log"}};
    for (const auto& [button, screen] : screens) {
      click(button);
      robot().step(3);
      EXPECT_TRUE(shown(screen) && !shown("crect")) << screen;
      click("backbt/bt0");
      EXPECT_TRUE(!shown(screen) && shown("crect")) << screen;
    }
  }

  // The id of the person chosen by star_and_practise(), and nobody before that.
  int partner = nobody;
};

TEST_F(playthrough, from_the_first_run_to_a_rebirth) {
  launch();
  robot().press(at("canvas3/lanchoose"), 0.01f);
  robot().release();
  g->begin_life(dns::english, "Lian");
  EXPECT_EQ(text("lrect/content/face/Text"), "Lian");

  travel_until([this] { return shown("yesornowithbt"); });
  click("yesornowithbt/Image/yesbt");
  star_and_practise();
  pause();
  give_a_gift();
  visit_each_full_screen();

  click("sysbt/bt2");
  click("config/content/text8/bt");
  click("canvas3/lanchoose/bt0");
  EXPECT_EQ(text("config/content/savebt/Text"), af["savegame"]);
  EXPECT_FALSE(shown("crect"));
  click("config/content/savebt");
  robot().wait(4);
  // The game has been paused since before the gift, so the date read after the save is also the
  // date in it.
  const std::string date = redate(w());

  load_paused();
  EXPECT_EQ(text("lrect/content/text0/Text"), date);
  // Spelled out instead of taken from `af`, which would agree with whatever language is in force.
  // The literal proves that the language chosen before the save is back after the load.
  EXPECT_EQ(text("rrect/logbt/Text"), "翻阅玉历");
  EXPECT_TRUE(shown(cat("crect/content/p", partner, "/act")));

  click("sysbt/bt2");
  click("config/content/restartbt");
  click("yesorno/Image/yesbt");
  robot().step(3);
  // The form for the next life starts with the name from the last one.
  EXPECT_EQ(text("startgame/content/input0/InputField"), "Lian");
  g->confirm_creation("Mei");
  EXPECT_EQ(w().ints[key::year], 1);
  EXPECT_THROW(at(cat("crect/content/p", partner)), std::out_of_range);
  click("lrect/content/face");
  EXPECT_TRUE(shown("log"));
}

TEST_F(playthrough, survives_a_player_who_clicks_at_random) {
  launch();
  g->begin_life(dns::english, "Lian");
  g->live_until(2, 130);
  // A fixed seed repeats the same clicks in every run, so a failure can be played again. The test
  // has no expectation of its own and passes if all 1500 steps go through.
  platform::random_source whim(1);
  random_clicker user(*g, whim);
  for (int step = 0; step < 1500; ++step) user.step();
}

TEST_F(playthrough, begins_a_life_beside_saves_that_it_cannot_read) {
  namespace fs = std::filesystem;
  // Every file below the data folder, by its path there.
  const auto files_below = [this] {
    disk_image found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      found[fs::relative(entry.path(), folder.path).string()] = {std::istreambuf_iterator<char>(in),
                                                                 {}};
    }
    return found;
  };
  begin_paused();
  g->game.life().saves().qsavegame();
  g.reset();
  // Taken after the game is gone, so nothing writes to the files while they are read.
  const disk_image old_saves = saves_in(files_below());

  // No preferences at all, an id of the wrong form, and a well-formed id that is not the one the
  // saves were made with.
  for (const std::string& preferences :
       {std::string(), std::string("uuid=abc\n"), "uuid=" + another_uuid + "\n"}) {
    SCOPED_TRACE(preferences);
    // Each round starts from an emptied folder with the same old saves put back, so nothing from
    // the round before can help or disturb it.
    for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path());
    for (const auto& [name, text] : old_saves) std::ofstream(folder.path / name) << text;
    if (!preferences.empty()) std::ofstream(folder.path / "preferences.ini") << preferences;

    launch();
    // Dismisses a notice whenever one is up, until the choice of language appears. The limit of
    // 100 frames keeps a start that never gets there from hanging the test.
    for (int frame = 0; frame < 100 && !shown("canvas3/lanchoose"); ++frame) {
      if (shown("enter")) click("enter/Image/bt");
      robot().step();
    }
    g->begin_life(dns::english, "Wen");
    robot().press_close_button();
    robot().step(3);
    EXPECT_EQ(g->system.exit_code, 0);
    load_paused();
    EXPECT_EQ(w().helps[key::name], "Wen");
    g.reset();
    // All of them, as they were, in one folder of their own.
    EXPECT_THAT(moved_aside(files_below()),
                testing::ElementsAre(testing::Pair(testing::_, old_saves)));
  }
}

TEST_F(playthrough, the_close_button_saves_and_quits) {
  begin_paused();
  // An amount set just before closing, so finding it after the load shows that the button itself
  // caused the save.
  w().player.set_yang(77);
  robot().press_close_button();
  robot().step(3);
  EXPECT_EQ(g->system.exit_code, 0);
  load_paused();
  EXPECT_EQ(text("lrect/content/text1/text2"), af["yang"] + " 77");
}

TEST_F(playthrough, the_days_away_are_shown_before_another_day_passes) {
  begin_paused();
  const std::string saved_on = redate(w());
  launch();
  g->clock.time += std::chrono::seconds(40);
  // Stops at the first frame in which the days run, so the date on the screen is compared before
  // play moves on. It must differ from the saved one, as the clock went 40 seconds ahead.
  for (int frame = 0; frame < 100 && !w().days.onloop(); ++frame) robot().step();
  EXPECT_NE(redate(w()), saved_on);
  EXPECT_EQ(text("lrect/content/text0/Text"), redate(w()));
}

TEST_F(playthrough, a_paused_game_does_not_repaint) {
  begin_paused();
  const auto repaints_in = [this](int frames) {
    const int before = robot().repaints();
    for (int frame = 0; frame < frames; ++frame) {
      robot().step();
      robot().draw();
    }
    return robot().repaints() - before;
  };
  // The first 120 frames let pending changes be painted, and their count is dropped. After
  // resuming, the same measure must rise, which shows that it does notice repaints.
  repaints_in(120);
  EXPECT_EQ(repaints_in(120), 0);
  resume();
  EXPECT_GT(repaints_in(120), 0);
}

TEST_F(playthrough, opening_and_closing_screens_leaves_no_objects_behind) {
  begin_paused();
  g->live_until(1, 130);
  const auto round = [this] {
    visit_each_full_screen();
    g->game.view().showinfo(0);
    click("infobackbt/bt0");
    g->replay_feed();
    // Thirty lines, the most that the feed keeps, take 6 seconds at five a second, so the feed has
    // stopped growing when the objects are counted.
    robot().wait(7);
    return robot().objects();
  };
  // The first round may create objects that are kept for good, so its count is the base. One
  // object left behind in each round would make the third count higher by two.
  const int settled = round();
  round();
  EXPECT_EQ(round(), settled);
}

}  // namespace
}  // namespace annals
