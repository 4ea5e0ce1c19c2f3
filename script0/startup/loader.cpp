/*
 * Reads a save one step a frame while the bar advances, and adopts it only after every step has
 * succeeded. A save_error moves on from the current generation to the backup, then to the last
 * loaded one, and finally to the offer of a new game. After adoption, resume repairs marriages,
 * builds the screens, lets the days away pass and leaves it to loadsceen to start the days a frame
 * later.
 */
#include "startup/loader.h"

#include <algorithm>

#include "tables/texts.h"

namespace annals {
namespace {

/// One second away is one day, up to ten years.
constexpr std::chrono::seconds longest_catch_up{3650};
/// How far the bar stands during each step of reading, in ninths.
constexpr table<float, save_reader::step_count> bar_at_step{0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9};

bool has_ascended(const simulation& w) { return w.player.level_l() == ascended_realm; }

}  // namespace

// Frees the living who name the player as partner without being the one the player names. If
// key::par is 7, person 9 is set to nobody while 7 keeps the tie; the dead are left as they are.
void end_stray_marriages(simulation& w) {
  for (const person& p : w.persons) {
    if (w.checklive(p.id) && p.par == the_player && p.id != w.ints[key::par]) {
      w.persons[p.id].par = nobody;
    }
  }
}

platform::task loader::loadgame(generation bb) {
  c_.stage = run_stage::loading;
  c_.view->hide_screens();
  save_reader reading = c_.saves.reader(bb);
  for (int step = 0; step < save_reader::step_count; ++step) {
    // Gives the bar a frame to be drawn between steps, so a long read does not freeze the picture.
    if (step > 0) co_await platform::frame();
    // Step 5 and step 6 both show 5/9, and step 10 shows 9/9 while the last part is still being
    // read.
    c_.view->show_progress(bar_at_step[step] / 9);
    try {
      reading.run(step);
    } catch (const save_error& error) {
      loadbreak(bb, error);
      co_return;
    }
  }
  c_.saves.adopt(reading);
  co_await platform::frame();
  resume();
}

void loader::loadbreak(generation bb, const save_error& why) {
  if (!why.report.empty()) c_.server->posterr(why.report);
  c_.saves.abandon(bb, why);
  c_.view->drop_queued();
  if (bb != generation::last_loaded) {
    const bool has_backup_left = bb == generation::current;
    // The next attempt is a new task with a fresh reader; the failed one ends as soon as this
    // returns.
    return c_.tasks.start(loadgame(has_backup_left ? generation::backup : generation::last_loaded));
  }
  c_.stage = run_stage::no_world;
  c_.view->hide_progress();
  c_.view->showmask();
  c_.view->showenter(dns::af["nosavedate1"], {"newgame"});
}

void loader::resume() {
  simulation& w = c_.w;
  c_.view->hide_progress();
  end_stray_marriages(w);
  platform::swallow("building the screens", [this] { c_.view->start1(); });

  w.days.catch_up(days_away());

  c_.stage = run_stage::playing;
  // The interval comes from the settings, so it can be taken only after the save has been adopted.
  w.days.savetime = c_.autosave_interval();
  c_.tasks.start(loadsceen());
  c_.view->playbgm("bgm0");
  c_.server->getv1();
  // The queue of questions is not saved, and the catch-up drops the end of the game from it.
  if (has_ascended(w) && !w.flags[key::ge]) w.questions.gameend();
}

int loader::days_away() const {
  const simulation& w = c_.w;
  const auto saved_at = platform::parse_timestamp(w.helps[key::time]);
  const bool lives_on = !w.flags[key::ge] && !has_ascended(w) && w.player.age() < w.player.agemax();
  // A missing or unreadable time, or a life that is over or ascended, lets no days pass.
  if (!saved_at || !lives_on) return 0;
  const auto away = std::chrono::ceil<std::chrono::seconds>(c_.clock.now() - *saved_at);
  // Part of a second counts as a whole one: 1.2 seconds away are 2 days. A clock that was set back
  // gives 0, and 5000 seconds are cut to 3650 days.
  return static_cast<int>(std::clamp(away, {}, longest_catch_up).count());
}

platform::task loader::loadsceen() {
  co_await platform::frame();
  c_.view->reveal_main_screen();
  // Comes after the reveal, so no day passes before the main screen is shown.
  c_.w.days.set_onloop(true);
}

}  // namespace annals
