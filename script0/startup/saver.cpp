/*
 * Saves the game either in one go, in `qsavegame`, or a block in each frame behind a progress bar,
 * in `savegame`. Both start with `begin`, which stops the days and shuts out a second save, and
 * must end in `finish` or `saveerr`, which release that lock. `savegame1` wraps the quick save in
 * notices, numbered by `notice_` so that only the newest call goes on to act.
 */
#include "startup/saver.h"

#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

// With 2 persons `begin` refuses to save, with 3 it goes ahead.
constexpr int fewest_persons = 3;
constexpr float notice_seconds = 3;
/// How far the bar stands while each block is written, in sevenths.
constexpr table<float, save_draft::block_count> bar_at_block{1, 2, 3, 5, 6};

}  // namespace

save_result saver::qsavegame() {
  if (!begin()) return save_result::skipped;
  try {
    c_.saves.save(c_.clock.timestamp());
  } catch (const save_error& error) {
    if (!error.report.empty()) c_.server->posterr(error.report);
    saveerr(error);
    return save_result::failed;
  }
  finish(dns::usual_savetime);
  return save_result::saved;
}

platform::task saver::savegame1() {
  if (c_.stage == run_stage::loading) co_return;
  // A later call outdates this one. If this call takes 7 and another takes 8 during the frame
  // below, this one leaves without saving and the other saves.
  const int notice = ++notice_;
  asked_before_notice_ = c_.w.questions.times_asked();
  c_.view->show_notice(dns::af["waitsave"], {});
  // Lets the notice be drawn before the write, which runs without a pause.
  co_await platform::frame();

  if (notice != notice_) co_return;
  const save_result result = qsavegame();
  // `finish` may just have opened the gate again. It is shut until `end_notice`, so that no day
  // passes behind the notice.
  c_.w.days.set_onloop(false);
  co_await platform::frame();

  // After a failure `saveerr` has already hidden the notice and shown its own tip.
  if (notice == notice_ && result != save_result::failed) {
    c_.view->show_notice(dns::af["saveover"], [this, notice] { end_notice(notice); });
  }
  co_await platform::seconds(notice_seconds);
  end_notice(notice);
}

platform::task saver::savegame() {
  if (!begin()) co_return;
  c_.view->show_notice(dns::af["waitsave"], {});
  try {
    const save_draft draft = c_.saves.begin_save(c_.clock.timestamp());
    for (int block = 0; block < save_draft::block_count; ++block) {
      // The third block shows 3/7. The last stands at 6/7, because `finish_save` is still to come.
      c_.view->show_progress(bar_at_block[block] / 7);
      c_.saves.write_block(draft, block);
      // Frames pass between the blocks, so `begin` must have closed the gate: the days may not
      // move on while parts of the world are still unwritten.
      co_await platform::frame();
    }
    c_.saves.finish_save(draft);
  } catch (const std::exception& error) {
    saveerr(error);
    co_return;
  }
  c_.view->hide_progress();
  c_.view->hide_notice();
  finish(c_.autosave_interval());
}

void saver::savesf() {
  if (c_.stage == run_stage::loading) return;
  platform::swallow("saving the settings", [this] { c_.saves.save_settings(); });
}

bool saver::begin() {
  const bool half_made = c_.stage == run_stage::loading || c_.stage == run_stage::creating;
  if (onsave_ || half_made || c_.w.persons.size() < fewest_persons) return false;
  // Read before the gate is closed, so that `finish` puts back what it found: a world that was
  // already held stays held after the save.
  gate_was_open_ = c_.w.days.onloop();
  c_.w.days.set_onloop(false);
  onsave_ = true;
  return true;
}

void saver::finish(int days_to_next) {
  onsave_ = false;
  ++saves_made_;
  c_.w.days.set_onloop(gate_was_open_);
  c_.w.days.savetime = days_to_next;
}

void saver::saveerr(const std::exception& cause) {
  platform::note_swallowed("saveerr", cause);
  // Without this every later save would be skipped. The new `savetime` below sets when the next
  // one is due.
  onsave_ = false;
  c_.w.days.set_onloop(false);
  c_.w.days.savetime = c_.autosave_interval();
  c_.view->showtip(dns::af["saveerr"]);
  c_.view->hide_progress();
  c_.view->hide_notice();
}

void saver::end_notice(int notice) {
  if (notice != notice_) return;
  cancel_notice();
  // These two open the gate themselves, when their time has come.
  if (c_.stage != run_stage::creating && !question_is_up()) c_.w.days.set_onloop(true);
  c_.view->hide_notice();
}

// The lifespan question goes on waiting after a no. If it was asked before the player saved, its
// dialog has been closed, and the days may go on.
bool saver::question_is_up() const {
  // If 4 questions had been asked before the notice and it is still 4, the one waiting is the old
  // one and does not hold the days. At 5 a new question has come up, and the gate stays shut for
  // it.
  const question_queue& questions = c_.w.questions;
  const bool declined =
      questions.awaits_remedy() && questions.times_asked() == asked_before_notice_;
  return questions.awaits_answer() && !declined;
}

}  // namespace annals
