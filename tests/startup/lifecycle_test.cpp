/*
 * Runs the game's lifecycle from start to quit against a disk in memory, a fake clock and a
 * scheduler stepped by hand. A game_run plays the screens, the server and the system itself: it
 * starts the lifecycle as it is built and keeps the calls it gets. A test then steps frames,
 * clicks or quits, and compares the recorded calls, the files and the checksum of the world. A
 * test that needs a loaded world has to step the frames of loading first, as loaded() does, and
 * the files of one run can start another.
 */
#include "startup/lifecycle.h"

#include "platform/core/fake_clock.h"
#include "support/saved_world.h"

namespace annals {
namespace {

using namespace std::chrono_literals;
using platform::device;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;

/// The screens, the server and the system of one run, keeping what they are told.
struct surroundings : startup_view, server_link, platform::application {
  void showsetlan(bool dismissible) override {
    seen.push_back(dismissible ? "chooser" : "must choose");
  }
  void refreshlan() override { seen.push_back("refreshlan"); }
  void hide_main_panels() override { seen.push_back("hide panels"); }
  void open_creation() override { seen.push_back("creation"); }
  void start1() override { seen.push_back("start1"); }
  void start_feed() override { seen.push_back("feed"); }
  void reveal_main_screen() override { seen.push_back("main screen"); }
  void getv1() override { seen.push_back("wallet"); }
  void showask(const std::string&, action yes, action) override {
    seen.push_back("ask " + yes.funcname);
  }
  void showenter(const std::string&, action yes) override {
    seen.push_back("offer " + yes.funcname);
  }
  void show_progress(float fraction) override { bar = fraction; }
  void hide_progress() override { bar.reset(); }
  void show_notice(const std::string& text, std::function<void()> clicked) override {
    notice = text, click = clicked;
  }
  void hide_notice() override { notice.clear(); }
  void showtip(const std::string& tip) override { tips.push_back(tip); }
  void posterr(const std::string& report) override { reports.push_back(report); }

  device kind() const override { return system; }
  void quit(int code) override { exit_code = code; }
  void set_resolution(int, int, bool) override {}
  void set_orientation(platform::orientation) override {}
  void browse(std::string_view) override {}

  std::vector<std::string> seen, tips, reports;
  std::string notice;
  std::function<void()> click;
  std::optional<float> bar;
  std::optional<int> exit_code;
  device system = device::other;
};

/// One run of the game, started `away` after the time of the test saves.
struct game_run : surroundings {
  // The base is complete before the members are built, so the lifecycle can be given this object
  // as its application. The clock is moved and both attachments are made before start(), because
  // the start already makes calls that have to be recorded.
  explicit game_run(const disk_image& image, std::chrono::milliseconds away = 0s) : disk(image) {
    clock.time += away;
    life.attach_view(*this);
    life.attach_server(*this);
    life.start();
  }

  /// Frames that take no time, so that no day passes.
  void frames(int count) {
    while (count-- > 0) tasks.step(0);
  }
  // A plain load takes twelve frames, so fifty leave room to spare, and frames of no time add no
  // day. Days made up for the time away still run, as they come from the clock.
  game_run& loaded() { return frames(50), *this; }
  void start_notice() { tasks.start(life.saves().savegame1()), frames(2); }
  // Counts from the first day of the first month of saved_year. Days and months start at 1, so the
  // day loses one and only the months before the current one are added: day 2 of month 2 in year 5
  // gives 1 + 365 + mday[1]. There are no leap years.
  int days_passed() const {
    int days = w.ints[key::day] - 1 + 365 * (w.ints[key::year] - saved_year);
    for (int month = 1; month < w.ints[key::month]; ++month) days += dns::mday[month];
    return days;
  }
  // Compares the world in memory with what a start would load from these files, so it is false
  // when nothing there can be loaded.
  bool is_saved() const { return state_in(disk.all()) == checksum(w); }

  static constexpr int saved_year = 4;
  // The order of these members matters: the lifecycle refers to several of the others, so it comes
  // last, to be built after them and destroyed before them.
  platform::memory_files disk;
  platform::preferences store{disk};
  identity player{store};
  platform::fake_clock clock;
  platform::random_source dice{11};
  simulation w{dice};
  platform::scheduler tasks;
  lifecycle life{w, player, {disk, tasks, clock, *this}};
};

struct runs : ::testing::Test {
  // The language of the texts is global and outlasts a run, so a test that chose Chinese would
  // otherwise change what the next one compares with.
  void TearDown() override { dns::init(dns::english); }

  disk_image saved_after(const std::function<void(simulation&)>& change,
                         const std::string& time = test_time) const {
    saved_world game(saved.image);
    game.saves.load();
    change(game.w);
    game.saves.save(time);
    return game.disk.all();
  }

  captured_log log;
  three_generations saved;
};
using first_run = runs;
using loading = runs;
using saving = runs;
using quitting = runs;

TEST_F(first_run, goes_from_the_language_through_the_creation_to_the_first_save) {
  game_run run({});
  run.system = device::android;
  // On Android a loss of focus saves a loaded game. Here no life has begun, so the disk may hold
  // nothing but the new id.
  run.life.focus_changed(false);
  EXPECT_THAT(run.seen, ElementsAre("must choose"));
  EXPECT_EQ(run.player.uuid().size(), 36);
  EXPECT_EQ(run.disk.all(), (disk_image{{"preferences.ini", "uuid=" + run.player.uuid() + "\n"}}));

  run.life.choose_language(dns::english);
  run.life.disstartgame("");
  run.tasks.step(10);
  EXPECT_THAT(run.seen, ElementsAre("must choose", "creation", "feed"));
  EXPECT_THAT(run.tips, ElementsAre(dns::af["noname1"]));
  EXPECT_EQ(run.w.ints[key::day], 1);

  run.life.disstartgame("Lian");
  run.frames(2);
  EXPECT_THAT(run.w.chronicle.historylistall.front(), ElementsAre(0, 1, 80));
  EXPECT_EQ(run.notice, dns::af["saveover"]);
  EXPECT_TRUE(run.is_saved());
  // The notice of the first save holds the world for three seconds, so five single seconds leave
  // time for days to pass after it.
  for (int second = 0; second < 5; ++second) run.tasks.step(1);
  EXPECT_GT(run.w.ints[key::day], 1);

  game_run next(run.disk.all());
  EXPECT_EQ(next.loaded().w.helps[key::name], "Lian");
  next.seen.clear();
  next.life.showsetlan();
  next.life.choose_language(dns::chinese);
  EXPECT_THAT(next.seen, ElementsAre("chooser", "refreshlan", "hide panels"));
  EXPECT_EQ(next.w.sf[setting::lan], dns::chinese);
}

TEST_F(first_run, cuts_the_name_to_four_units_without_splitting_a_pair) {
  // The limit counts UTF-16 units, of which 𠮷 takes two. Three of them make six units, and two are
  // kept; abc𠮷 makes five, and a cut after four would leave half a pair, so only abc stays. Blanks
  // count as a name.
  for (const auto& [typed, kept] : {std::pair("Lianhua", "Lian"),
                                    {"  ", "  "},
                                    {"慕容晚照雪", "慕容晚照"},
                                    {"𠮷𠮷𠮷", "𠮷𠮷"},
                                    {"abc𠮷", "abc"}}) {
    game_run run({});
    run.life.choose_language(dns::english);
    run.life.disstartgame(typed);
    EXPECT_EQ(run.w.helps[key::name], kept);
  }
}

TEST_F(first_run, drops_what_a_pasted_name_brings_that_no_label_shows_and_refuses_nothing_else) {
  // A field takes whatever is pasted into it, and shows no break of a line.
  const std::pair<std::string, std::string> names[] = {
      {"苏晚\n", "苏晚"},    {"Mei\r\n", "Mei"},
      {"Li\nan", "Lian"},    {std::string("Li\0n", 4), "Lin"},
      {"\tLi", "Li"},        {"Li\u2028", "Li"},
      {"Lian\nhua", "Lian"}, {"\n", ""},
      {"\r\n\t", ""}};
  // What no label shows goes before the cut to four units: Li, a break and an make five units and
  // give Lian, where cutting first would give Lia. A name with nothing left is treated as an empty
  // one, with the tip and without a save.
  for (const auto& [typed, kept] : names) {
    game_run run({});
    run.life.choose_language(dns::english);
    run.life.disstartgame(typed);
    run.frames(2);
    EXPECT_EQ(run.w.helps[key::name], kept);
    EXPECT_EQ(run.is_saved(), !kept.empty()) << kept;
    if (kept.empty()) {
      EXPECT_THAT(run.tips, ElementsAre(dns::af["noname1"]));
    } else {
      EXPECT_THAT(run.tips, IsEmpty());
    }
  }
}

// Saves belong to the id in the preferences. Without a usable id the start is a first run; with
// the id of another install it is not, but nothing loads either, so the new game has to be asked
// for. The new life must then be able to save although unread files are on the disk.
TEST_F(first_run, begins_a_life_beside_the_one_that_it_cannot_read) {
  const disk_image old_saves = saves_in(saved.image);
  // No id, one that cannot key saves, and one that keys the saves of another install.
  for (const auto& [preferences, is_first_run] :
       {std::pair<std::optional<std::string>, bool>{std::nullopt, true},
        {"uuid=abc\n", true},
        {"uuid=" + another_uuid + "\n", false}}) {
    SCOPED_TRACE(preferences.value_or("no preferences"));
    disk_image image = old_saves;
    if (preferences) image["preferences.ini"] = *preferences;
    game_run run(image);
    run.loaded();
    EXPECT_EQ(run.seen.front() == "must choose", is_first_run);
    if (!is_first_run) run.life.newgame();
    run.life.choose_language(dns::english);
    run.life.disstartgame("Wen");
    run.frames(2);
    EXPECT_THAT(run.tips, IsEmpty());
    EXPECT_EQ(run.player.uuid().size(), 36);
    EXPECT_TRUE(run.is_saved());

    // Its next start copies it to every generation, and saves again.
    game_run next(run.disk.all());
    EXPECT_EQ(next.loaded().w.helps[key::name], "Wen");
    next.life.quitgame();
    EXPECT_TRUE(next.is_saved());
    EXPECT_THAT(moved_aside(next.disk.all()), ElementsAre(Pair(StartsWith("unread-"), old_saves)));
  }
}

TEST_F(loading, takes_a_step_a_frame_and_lets_no_save_run_meanwhile) {
  game_run run(saved.image);
  run.system = device::android;
  for (int frame = 0; frame < 10; ++frame) {
    // Whatever asks for a save during the load must leave the files as they were, since the world
    // in memory is only partly read. Quitting is still granted, with code 0 and without a save,
    // and the recorded quit does not stop the run.
    run.life.focus_changed(false);
    run.life.saves().savesf();
    run.life.quitgame();
    run.tasks.start(run.life.saves().savegame1());
    run.tasks.start(run.life.saves().savegame());
    ASSERT_EQ(run.disk.all(), saved.image);
    run.frames(1);
  }
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.bar, 1);
  run.frames(1);
  EXPECT_FALSE(run.w.days.onloop());
  run.frames(1);
  EXPECT_TRUE(run.w.days.onloop());
  EXPECT_FALSE(run.bar);
  EXPECT_THAT(run.seen, ElementsAre("feed", "start1", "wallet", "main screen"));
  EXPECT_EQ(checksum(run.w), saved.newest);
}

TEST_F(loading, reports_each_generation_that_fails_and_then_offers_a_new_game) {
  disk_image image = saved.image;
  image["floats_value.sa"] = "";
  image["lovers_backup.sa"] = "[";
  game_run fallen_back(image);
  EXPECT_EQ(checksum(fallen_back.loaded().w), saved.oldest);
  EXPECT_THAT(fallen_back.reports, ElementsAre("floats0", StartsWith("lovers_")));

  game_run run(new_install);
  EXPECT_THAT(run.loaded().seen, ElementsAre("offer newgame", "feed"));
  EXPECT_THAT(run.reports, IsEmpty());
  run.life.newgame();
  EXPECT_EQ(run.w.persons.size(), 0) << "the language is asked first";
  run.life.choose_language(dns::english);
  EXPECT_EQ(run.w.helps[key::name], dns::af["fname"]);
  EXPECT_EQ(std::ranges::count(run.seen, "feed"), 1);
}

TEST_F(loading, runs_a_day_for_each_second_away) {
  const auto unchanged = [](simulation&) {};
  // The columns are a save, the time by which the clock is moved on and the days that must pass. A
  // begun second counts as whole, so 400 ms give 1 and 2500 ms give 3; 720 hours stop at 3650, ten
  // years; a clock set back gives 0. The time with an offset of five hours is 13:04:55 UTC, five
  // seconds before the clock of the run. An unreadable time, the flag ge and an age of 100 let no
  // day pass.
  const std::tuple<disk_image, std::chrono::milliseconds, int> cases[] = {
      {saved.image, 400ms, 1},
      {saved.image, 2500ms, 3},
      {saved.image, 720h, 3650},
      {saved.image, -1h, 0},
      {saved_after(unchanged, "2031-04-09T08:04:55-05:00"), 0s, 5},
      {saved_after(unchanged, "the day before"), 9s, 0},
      {saved_after([](simulation& w) { w.flags.set(key::ge, true); }), 9s, 0},
      {saved_after([](simulation& w) { w.player.set_age(100); }), 9s, 0},
  };
  for (const auto& [image, away, days] : cases) {
    game_run run(image, away);
    EXPECT_EQ(run.loaded().days_passed(), days);
    EXPECT_THAT(run.seen, Contains("main screen"));
  }
}

TEST_F(loading, ends_the_game_of_one_who_has_ascended) {
  game_run run(saved_after([](simulation& w) { w.ints.set(key::level_l, ascended_realm); }), 9s);
  EXPECT_TRUE(run.loaded().w.flags[key::ge]);
  EXPECT_EQ(run.days_passed(), 0);
  EXPECT_FALSE(run.w.days.onloop());
}

TEST_F(loading, ends_the_game_of_one_who_ascends_while_away) {
  // The save stands just short of ascending, with experience one below what the realm needs, so
  // that the days made up bring it about. An hour gives at most 3600 of them, below the limit of
  // 3650.
  const disk_image on_the_brink = saved_after([](simulation& w) {
    w.ints.set(key::level_l, last_realm);
    w.ints.set(key::level_s, dns::peak_stage(last_realm));
    w.ints.set(key::lvups, 100);
    w.ints.set(key::atk, w.player.atkmax());
    w.floats.set(key::exp, dns::exp[last_realm] - 1.0f);
    w.flags.set(key::swordsoul, true);
    w.floats.set(key::sword_exp1, dns::sword_exp1max);
    w.ints.set(key::act, activity::sword_soul);
  });
  game_run run(on_the_brink, 1h);
  run.frames(10);
  run.w.column.showcrect();  // As the screens do before the catch-up.
  EXPECT_EQ(run.loaded().w.player.level_l(), ascended_realm);
  EXPECT_TRUE(run.w.flags[key::ge]);
  run.life.quitgame();
  EXPECT_TRUE(run.is_saved());
}

TEST_F(loading, leaves_the_player_one_spouse) {
  game_run run(saved_after([](simulation& w) {
    w.persons[1].par = w.persons[2].par = the_player;
    w.ints.set(key::par, 2);
  }));
  EXPECT_EQ(run.loaded().w.persons[1].par, nobody);
  EXPECT_EQ(run.w.persons[2].par, the_player);
}

TEST_F(saving, holds_the_world_until_the_notice_is_clicked_or_over) {
  game_run run(saved_after([](simulation& w) { w.sf.set(setting::savetime, 0); }));
  EXPECT_EQ(run.loaded().w.days.savetime, 365);
  run.start_notice();
  EXPECT_EQ(run.w.days.savetime, 730);
  run.tasks.step(2);
  EXPECT_FALSE(run.w.days.onloop());
  run.click();
  EXPECT_TRUE(run.w.days.onloop());
  EXPECT_EQ(run.notice, "");

  // The second notice starts two seconds after the first, whose three seconds would run out one
  // second into it. Two more seconds must therefore leave it shown, and the third ends it.
  run.start_notice();
  run.tasks.step(2);
  EXPECT_EQ(run.notice, dns::af["saveover"]) << "the first notice's time must not end the second";
  run.tasks.step(1);
  EXPECT_TRUE(run.w.days.onloop());
  EXPECT_EQ(run.notice, "");
}

TEST_F(saving, leaves_the_gate_to_a_question_or_the_creation_screen) {
  // These close the gate while the notice is up. When its three seconds are over, the notice must
  // not open a gate that something else now holds.
  const std::function<void(game_run&)> interruptions[] = {
      [](game_run& run) {
        run.w.addevent({question::event60, 1}), run.w.questions.dayevent();
      },
      [](game_run& run) { run.w.addevent(question::job1dead), run.w.questions.dayevent(); },
      [](game_run& run) { run.life.newgame(); },
  };
  for (const auto& interrupt : interruptions) {
    game_run run(saved.image);
    run.loaded().start_notice();
    interrupt(run);
    run.tasks.step(3);
    EXPECT_FALSE(run.w.days.onloop());
  }
}

TEST_F(saving, lets_the_world_go_on_after_the_lifespan_question_was_declined) {
  game_run run(saved.image);
  // Here the question comes before the save and not during its notice, so the click opens the
  // gate; the test above has the same question come during the notice, which keeps it shut.
  run.loaded().w.addevent(question::job1dead);
  run.w.questions.dayevent();
  run.start_notice();
  run.click();
  EXPECT_TRUE(run.w.days.onloop());
}

TEST_F(saving, leaves_the_gate_to_a_question_that_followed_the_lifespan_question) {
  game_run run(saved.image);
  run.loaded().w.addevent(question::job1dead);
  run.w.addevent({question::event60, 1});
  run.w.questions.dayevent();
  run.w.questions.ondayevent();
  run.start_notice();
  run.click();
  EXPECT_FALSE(run.w.days.onloop());
}

TEST_F(saving, tells_of_a_failure_and_never_claims_success) {
  const std::pair<const char*, const char*> failures[] = {
      {"ens_backup.sa", "save_"},     {"flags_key.sa", "save_"},
      {"log_value.sa", "savelogv_"},  {"persons_value.sa", "savepv_"},
      {"persons_face.sa", "savepf_"}, {"persons_log.sa", "saveplog_"}};
  for (const auto& [file, report] : failures) {
    game_run run(saved.image);
    run.loaded().w.sf.set(setting::savetime, 2);
    // A new person, with an event told of him and of the world, gives the save something to add to
    // the logs and faces; otherwise a listed file might go unwritten and its failure not show.
    run.w.record({event::life_began}, {own(run.w.creatperson({})), world});
    run.disk.fail_on(file);
    run.start_notice();
    EXPECT_THAT(run.reports, ElementsAre(StartsWith(report)));
    EXPECT_THAT(run.tips, ElementsAre(dns::af["saveerr"]));
    EXPECT_EQ(run.notice, "");
    EXPECT_EQ(run.w.days.savetime, 1725);
    EXPECT_FALSE(run.w.days.onloop());
    run.tasks.step(3);
    EXPECT_TRUE(run.w.days.onloop());
  }
}

TEST_F(saving, in_steps_keeps_other_saves_out_and_loses_nothing_written_meanwhile) {
  game_run run(saved.image);
  run.loaded().w.addhistory({event::life_began});
  // The state is noted before the steps begin. What is added while they run must stay out of this
  // save, whose files have to agree with each other, and be in the next one.
  const std::string at_start = checksum(run.w);
  run.tasks.start(run.life.saves().savegame());
  run.w.addhistory({event::life_began});
  run.frames(4);
  EXPECT_EQ(run.life.saves().qsavegame(), save_result::skipped);
  EXPECT_FALSE(run.w.days.onloop());
  run.frames(1);
  EXPECT_TRUE(run.w.days.onloop());
  EXPECT_FALSE(run.bar);
  EXPECT_EQ(state_in(run.disk.all()), at_start);

  run.tasks.start(run.life.saves().savegame());
  // Quitting during a save waits for it: the exit comes only in later frames, which loaded()
  // merely steps here.
  run.life.quitgame();
  EXPECT_FALSE(run.exit_code);
  EXPECT_EQ(run.loaded().exit_code, 0);
  EXPECT_TRUE(run.is_saved());
}

TEST_F(saving, on_the_back_key_and_the_loss_of_focus_is_for_phones) {
  // The columns are the system, whether the back key saves and asks to quit, and whether a loss of
  // focus saves. Added as numbers, the flags count the saves: Android makes 1 + 1, the iPhone 0 +
  // 1.
  for (const auto& [system, on_back, on_blur] : {std::tuple(device::android, true, true),
                                                 {device::iphone, false, true},
                                                 {device::windows, false, false},
                                                 {device::other, false, false}}) {
    game_run run(saved.image);
    run.system = system;
    run.loaded().life.focus_changed(true);
    run.life.back_key();
    EXPECT_EQ(run.life.saves().saves_made(), on_back);
    EXPECT_EQ(run.seen.back() == "ask quitgame", on_back);
    run.life.focus_changed(false);
    EXPECT_EQ(run.life.saves().saves_made(), on_back + on_blur);
    EXPECT_TRUE(run.w.days.onloop());
  }
}

TEST_F(saving, a_new_life_after_one_that_loaded_keeps_that_one_as_its_backup) {
  game_run run(saved.image);
  run.loaded().life.newgame();
  run.life.disstartgame("Wen");
  run.frames(2);
  EXPECT_TRUE(run.is_saved());
  EXPECT_THAT(moved_aside(run.disk.all()), IsEmpty());
  EXPECT_EQ(generation_in(run.disk.all(), generation::backup),
            generation_in(saved.image, generation::current));
}

TEST_F(quitting, on_the_creation_screen_leaves_the_last_life_to_be_loaded) {
  game_run run(saved.image);
  run.loaded().life.newgame();
  // Opening the creation has already emptied the current generation. Quitting must not save there,
  // so that a start finds the last life in an older one.
  EXPECT_THAT(generation_in(run.disk.all(), generation::current), IsEmpty());
  run.life.quitgame();
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(state_in(run.disk.all()), saved.newest);
}

TEST_F(quitting, stays_open_once_when_its_save_fails) {
  game_run run(saved.image);
  run.loaded().w.ints.add(key::day, 1);
  for (int round = 0; round < 2; ++round) {
    // The first quit whose save fails stays open, and the second leaves with code 1. A save that
    // works clears this, so the next round is held open once again. The exchange empties the exit
    // code, or that round would begin with the old one.
    run.disk.fail_after(0);
    run.life.quitgame();
    EXPECT_FALSE(run.exit_code);
    run.life.quitgame();
    EXPECT_EQ(run.exit_code, 1);
    run.disk.heal();
    run.life.quitgame();
    EXPECT_EQ(std::exchange(run.exit_code, std::nullopt), 0);
    EXPECT_TRUE(run.is_saved());
  }
  run.disk.fail_after(0);
  run.life.terminate();
  EXPECT_EQ(run.exit_code, 1);
}

}  // namespace
}  // namespace annals
