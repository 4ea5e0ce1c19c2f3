/*
 * Moves a run between loading, creation and play, mostly by starting tasks on the scheduler. A
 * first run goes from the language choice to newgame, while later runs go to the loader. Replacing
 * the world and quitting both wait until a running save is done before they go on. The saver and
 * the loader work on the same startup context, so a change of stage here is seen by them too.
 */
#include "startup/lifecycle.h"

#include <cstdlib>
#include <utility>

#include "tables/texts.h"
#include "world/creation_choices.h"
#include "world/genesis.h"

namespace annals {

// The context points at members of this object, which is why it cannot be copied. They are
// declared before the context, and the saver and loader after it, so each exists before it is
// used.
lifecycle::lifecycle(simulation& w, identity& player, machine host)
    : player_(player),
      app_(host.app),
      set_(w, host.folder, player),
      c_{.w = w,
         .saves = set_,
         .tasks = host.tasks,
         .clock = host.clock,
         .view = &no_view_,
         .server = &no_server_} {}

void lifecycle::start() {
  dns::init(c_.w.sf[setting::lan]);
  first_choice_ = player_.uuid().empty();
  if (first_choice_) {
    player_.make_uuid();
    return showsetlan();
  }
  // The day loop is started below while loading is still under way; the days stand still until the
  // loader's last step switches them on.
  c_.w.days.set_onloop(false);
  c_.tasks.start(loader_.loadgame(generation::current));
  start_feed_and_days();
}

void lifecycle::showsetlan() { c_.view->showsetlan(!first_choice_); }

void lifecycle::choose_language(int language) {
  c_.w.sf.set(setting::lan, language);
  c_.view->hide_language_chooser();
  // Only the choice that makes the world goes on below; a later one just rewords the screens. The
  // exchange clears the flag, so it counts once.
  if (!std::exchange(first_choice_, false)) {
    c_.view->refreshlan();
    return c_.view->hide_main_panels();
  }
  dns::init(language);
  // Not `startgame` alone: saves may have outlived the preferences.
  newgame();
  start_feed_and_days();
}

void lifecycle::start_feed_and_days() {
  // A new game can ask for the language again and come back here. Without this a second day loop
  // would run beside the first.
  if (std::exchange(days_started_, true)) return;
  c_.view->start_feed();
  c_.tasks.start(c_.w.days.mainloop());
}

void lifecycle::newgame() {
  // When no save could be read, the language may have been lost with it.
  first_choice_ = c_.w.persons.size() == 0 && !c_.w.sf.contains(setting::lan);
  // choose_language stores the language before it calls newgame, so this does not ask a second
  // time.
  if (first_choice_) return showsetlan();
  c_.tasks.start(replace_world());
}

platform::task lifecycle::replace_world() {
  while (saver_.onsave()) co_await platform::frame();
  platform::log("newgame");
  c_.view->showmask();
  saver_.cancel_notice();
  platform::swallow("setting the saved life aside", [this] { set_.set_aside(); });
  startgame();
}

void lifecycle::startgame() {
  c_.stage = run_stage::creating;
  c_.view->playbgm("bgm0");
  c_.w.days.set_onloop(false);
  c_.view->hide_screens();
  c_.view->drop_queued();
  // Comes after the days have stopped and the screens and the queue are cleared, as those belong
  // to the life being replaced.
  make_world(c_.w);
  c_.view->open_creation();
}

void lifecycle::disstartgame(std::string_view name) {
  // A second confirmation finds the stage at playing and does nothing.
  if (c_.stage != run_stage::creating) return;
  c_.w.helps.set(key::name, creation::name_from(name));
  // The stage is still creating here, so the player can type another name and confirm again.
  if (c_.w.helps[key::name].empty()) return c_.view->showtip(dns::af["noname1"]);

  c_.stage = run_stage::playing;
  c_.view->close_creation();
  c_.view->start1();
  c_.view->showrect();
  c_.w.days.set_onloop(true);
  // Recorded before the save is started, so that the first save can hold it.
  c_.w.addhistory({event::life_began});
  c_.tasks.start(saver_.savegame1());
}

void lifecycle::back_key() {
  if (app_.kind() != platform::device::android) return;
  saver_.qsavegame();
  // This takes the place of a lifespan question. If she lives on, the days must not wait for it.
  const bool days_wait = c_.w.questions.awaits_remedy() && !c_.w.player.lifespan_spent();
  c_.view->showask(dns::af["askquit"], {"quitgame"}, {days_wait ? "ondayevent" : ""});
}

void lifecycle::focus_changed(bool has_focus) {
  const bool on_phone =
      app_.kind() == platform::device::android || app_.kind() == platform::device::iphone;
  if (on_phone && !has_focus) saver_.qsavegame();
}

void lifecycle::quitgame() {
  // If a quit failed at 7 saves made and there are still 7, this one insists. A save made since
  // then gives 8, and the game may refuse once more. Before a first refusal the optional is empty
  // and equals no number.
  c_.tasks.start(save_and_quit(refused_quit_at_ == saver_.saves_made()));
}

void lifecycle::terminate() { c_.tasks.start(save_and_quit(true)); }

platform::task lifecycle::save_and_quit(bool insist) {
  while (saver_.onsave()) co_await platform::frame();
  if (saver_.qsavegame() != save_result::failed) {
    app_.quit(EXIT_SUCCESS);
  } else if (insist) {
    app_.quit(EXIT_FAILURE);
  } else {
    refused_quit_at_ = saver_.saves_made();
  }
}

}  // namespace annals
