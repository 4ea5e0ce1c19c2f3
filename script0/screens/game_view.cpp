/*
 * Owns the screens and passes on to them what the rules, the life cycle and the online services
 * report. The constructor puts the shared parts into one context, `c_`, and hands it to the
 * screens, with callbacks where one screen has to open or refresh another. `showrect` builds the
 * main screen and sets `built_`, and `hide_screens` clears it. `changed`, `stock_changed` and
 * `card_added` do nothing while it is unset. The language's texts must be loaded with `dns::init`
 * before anything is built, as `start1` and `refreshlan` do.
 */
#include "screens/game_view.h"

#include "platform/core/log.h"
#include "screens/language_chooser.h"
#include "startup/lifecycle.h"
#include "tables/texts.h"
#include "world/simulation.h"
#include "world/spirits.h"

namespace annals {

// The callbacks capture `this` and name screens that may not be constructed yet, so none of them
// may run before the constructor has finished. `c_` refers to members of this object, which
// therefore has to stay where it is in memory.
game_view::game_view(platform::window& window, platform::application& app, simulation& w,
                     const action_table& actions, lifecycle& life, online_services& online)
    : w_(w),
      life_(life),
      scene_(window),
      lines_(scene_, w, [this](int id, opened_from source) { showinfo(id, source); }),
      dialogs_(scene_, lines_, actions, w.sf, window.tasks()),
      faces_(window.tasks(), w.days.onskip),
      c_{.w = w,
         .scene = scene_,
         .dialog = dialogs_,
         .lines = lines_,
         .faces = faces_,
         .tasks = window.tasks(),
         .app = app,
         .showinfo = [this](int id) { showinfo(id); }},
      creation_(c_, [this](const std::string& name) { life_.disstartgame(name); }),
      info_(c_, online),
      items_(c_, online),
      forms_(c_, online),
      settings_(
          c_, online, forms_,
          {.savegame1 = [this] { autosave_due(); }, .showsetlan = [this] { life_.showsetlan(); }}),
      bar_(c_, {.showpeople = [this] { people_.showpeople(); },
                .showitem = [this] { items_.showitem(); },
                .showconfig = [this] { settings_.showconfig(); },
                .showranking = [this] { ranking_.showranking(); }}),
      player_(c_, [this] { log_.showalllog(log_filter::her_story); }),
      feed_(
          c_, [this] { log_.showalllog(log_filter::everything); },
          [this] { column_.refreshjourney(); }) {}

void game_view::showinfo(int num, opened_from type) {
  if (type == opened_from::question) dialogs_.send_question_behind();
  info_.showinfo(num, type);
}

void game_view::showlrectlvup() {
  player_.refreshlrectface();
  // This one takes the world; the column's method of the same name is reached through
  // `shown::draw_speeds` instead.
  refreshexpspeed(w_);
}

void game_view::showtip(const std::string& tip) { dialogs_.showtip(tip); }

void game_view::showask(const std::string& text, action yes, action no) {
  dialogs_.showask(text, std::move(yes), std::move(no));
}

// ---- The rules ----

void game_view::day_begins() {
  player_.refreshdate();
  column_.showcrect0();
  bar_.refresh_ranking_button();
  info_.showinfo0();
}

void game_view::changed(shown what) {
  // Changes reported before `showrect` or after `hide_screens` are dropped, not kept for later.
  // The switch has no default, so a compiler can warn when a new value of `shown` lacks a case.
  if (!built_) return;
  switch (what) {
    case shown::age: return player_.refreshage();
    case shown::realm: return items_.realm_changed();
    case shown::level: return player_.refreshlevel();
    case shown::portrait: return player_.refreshlrectface();
    case shown::yang: return player_.refreshyang();
    case shown::exp: return player_.refreshexp();
    case shown::atk: return player_.refreshatk();
    case shown::lvups: return player_.refreshlvups();
    case shown::skills: return player_.refreshskills();
    case shown::journey: return column_.refreshjourney();
    case shown::draw_speeds: return column_.refreshexpspeed();
    case shown::activity: return column_.refreshact();
    case shown::progress: return column_.refreshnowact();
    case shown::visits: return info_.refresh_visits();
  }
}

void game_view::stock_changed(gift item) {
  if (!built_) return;
  // Both the item screen and the person panel are told, since each handles a change of stock in
  // its own way.
  items_.stock_changed(item);
  info_.stock_changed(item);
}

void game_view::addhistoryg(historyrecord record) { feed_.addhistoryg(record); }

void game_view::card_added(int id) {
  if (built_) column_.add_card(id);
}

// Unlike `card_added`, this and the next three calls go to the column whether or not the screens
// are built. The column's `card` gives an empty handle for an id without a card.
void game_view::card_removed(int id) { column_.remove_card(id); }
void game_view::card_spouse_changed(int id) { column_.refresh_divorce_button(id); }
void game_view::card_face_changed(int id) { column_.refreshpbtface(id); }
void game_view::card_gave_yang(int id) { column_.refreshpbtyang(id); }

void game_view::showaskwhitname(const historypieces& text, action yes, action no) {
  dialogs_.showaskwhitname(text, std::move(yes), std::move(no));
}

void game_view::gameend() { dialogs_.gameend(); }

void game_view::playse(sound played) {
  // Indexed by `sound`, so the names must stand in the order of its values; a value added or moved
  // there needs the same change here.
  static constexpr table files{"win", "duang", "ask"};
  scene_.playse(files[played]);
}

// Starts the save as a task, so it may still be under way when this returns.
void game_view::autosave_due() { c_.tasks.start(life_.saves().savegame1()); }

// ---- The life cycle ----

void game_view::showsetlan(bool can_be_dismissed) {
  show_language_chooser(scene_, can_be_dismissed,
                        [this](int picked) { life_.choose_language(picked); });
}

void game_view::hide_language_chooser() { scene_.canvas3.hide(); }
void game_view::showmask() { scene_.showmask(); }

void game_view::hide_screens() {
  // Cleared first, so that a change reported during the teardown does not reach screens that are
  // being emptied.
  built_ = false;
  // Without this a running countdown would go on and answer no to a question that has been taken
  // away.
  dialogs_.forget_question();
  column_.remove_cards();
  scene_.clear();
}

void game_view::reveal_main_screen() {
  // No day may come to show what the days away have changed.
  player_.refreshdate();
  column_.showcrect0();
  scene_.root.find("lrect").show();
  scene_.switchsysbt(true);
}

void game_view::hide_main_panels() { scene_.switchsysbt(false); }
void game_view::open_creation() { creation_.open(); }
void game_view::close_creation() { creation_.close(); }

void game_view::showrect() {
  // Set before the build, so that changes reported while it runs already reach the screens.
  built_ = true;
  platform::swallow("building the screens", [this] {
    bar_.showsysbt();
    player_.showlrect();
    feed_.showrrect();
    column_.showcrect();
    settings_.preconfig();
    items_.preitem();
    info_.preinfo();
    info_.refresh_visits();
  });
}

// The order matters. The new texts are loaded before anything is drawn, and the shown lines are
// taken out before `showrect`, because `showrrect` empties the feed. Only then can `reword` put
// them back in the new language, together with those that still wait.
void game_view::refreshlan() {
  dns::init(w_.sf[setting::lan]);
  std::deque<worded_line> feed = feed_.take_shown();
  showrect();
  feed_.reword(std::move(feed));
  scene_.reword_back_bar();
}

// Builds the screens as `refreshlan` does, but saves no feed lines, so the panel starts empty. The
// settings are applied once the screens exist.
void game_view::start1() {
  dns::init(w_.sf[setting::lan]);
  showrect();
  settings_.apply_all();
  showmask();
}

void game_view::show_progress(float fraction) {
  scene_.canvas4.show();
  scene_.canvas4.find("savebar").set_value(fraction);
}

void game_view::hide_progress() { scene_.canvas4.hide(); }

void game_view::show_notice(const std::string& text, std::function<void()> clicked) {
  dialogs_.show_save_notice(text, std::move(clicked));
}

void game_view::hide_notice() { dialogs_.hide_save_notice(); }
void game_view::showenter(const std::string& text, action yes) {
  dialogs_.showenter(text, std::move(yes));
}
void game_view::playbgm(const std::string& file) { scene_.playbgm(file); }
// To be called once: the task never ends, and a second one would draw on the same waiting lines
// and double the pace.
void game_view::start_feed() { c_.tasks.start(feed_.showhistory()); }

// Discards the lines and portrait requests that still wait. Lines already in the panel stay.
void game_view::drop_queued() {
  feed_.clear();
  faces_.clear();
}

// ---- The online services ----

void game_view::show_wait_icon(bool shown) { scene_.this1.find("waiticon").show(shown); }
void game_view::wallet_changed() { items_.wallet_changed(); }
void game_view::account_changed() { settings_.account_changed(); }
void game_view::refresh_person_panel() { info_.showinfo0(); }
void game_view::open_shop() { items_.open_shop(); }
void game_view::close_form(account_form form) { forms_.close(form); }
void game_view::clear_signup_passwords() { forms_.clear_signup_passwords(); }

}  // namespace annals
