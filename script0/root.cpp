/*
 * Builds the game's components, then wires them together. The members are made in the order of
 * their declaration, so the lifecycle exists before the online services and the view, and is given
 * both afterwards through attach calls. Window events go to the lifecycle, and named actions to
 * the simulation or lifecycle.
 */
#include "root.h"

#include "world/dealings.h"
#include "world/marriage.h"

namespace annals {

root::root(const surroundings& given)
    : window_(given.window),
      dice_(given.seed),
      preferences_(given.folder),
      life_(w_, identity_, {given.folder, window_.tasks(), given.clock, given.app}),
      online_(w_, identity_, life_.saves(), actions_, window_.tasks(), given.network),
      view_(window_, given.app, w_, actions_, life_, online_) {
  w_.attach(view_);
  life_.attach_view(view_);
  life_.attach_server(online_);
  online_.attach(view_);
  bind_actions();
  window_.listen({.focus_changed = [this](bool has_focus) { life_.focus_changed(has_focus); },
                  .back_key = [this] { life_.back_key(); },
                  .close_button = [this] { life_.quitgame(); },
                  .end_signal = [this] { life_.terminate(); }});
}

root::~root() {
  // The callbacks hold this object, so they are dropped here, before the members they reach are
  // destroyed.
  window_.listen({});
  window_.tasks().clear();
}

// The online services bind their own.
void root::bind_actions() {
  actions_.bind("quitgame", [this] { life_.quitgame(); });
  actions_.bind("newgame", [this] { life_.newgame(); });
  actions_.bind_outcome("doevent",
                        [this](const eventoutcome& answer) { w_.questions.doevent(answer); });
  actions_.bind("ondayevent", [this] { w_.questions.ondayevent(); });
  actions_.bind("useyang_age", [this] { w_.player.useyang_age(); });
  actions_.bind("useyang_lvup", [this] { w_.player.useyang_lvup(); });
  for (const skill n : all_skills) {
    // The skill is captured by value, since the loop variable is gone when the action runs.
    actions_.bind(platform::cat("useyang_skill", n), [this, n] { w_.player.useyang_skill(n); });
  }
  actions_.bind("divorce", [this] { divorce(w_); });
  // The person is looked up when the action runs, so it is whoever the view's infonum names then.
  actions_.bind("attact", [this] { attact(w_, w_.persons[view_.infonum()]); });
}

}  // namespace annals
