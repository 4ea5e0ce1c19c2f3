#pragma once

#include "platform/core/temp_folder.h"
#include "startup/identity.h"
#include "startup/online/online_services.h"
#include "startup/saver.h"
#include "support/world_fixture.h"

namespace annals {

/// Keeps all that the online services show, and counts the save notices.
struct recording_online_view : online_view, startup_view {
  struct asking {
    std::string text;
    action yes, no;
  };

  void showtip(const std::string& tip) override { tips.push_back(tip); }
  void showask(const std::string& text, action yes, action no) override { asked = {text, yes, no}; }
  void show_wait_icon(bool shown) override { waiting = shown; }
  void wallet_changed() override { ++wallet_redraws; }
  void account_changed() override { ++account_redraws; }
  void refresh_person_panel() override { ++panel_redraws; }
  void open_shop() override { shop_open = true; }
  void close_form(account_form form) override { closed.push_back(form); }
  void clear_signup_passwords() override { passwords_cleared = true; }
  void show_notice(const std::string&, std::function<void()> clicked) override {
    notices += !clicked;
  }

  std::vector<std::string> tips;
  asking asked;
  std::vector<account_form> closed;
  bool waiting = false, shop_open = false, passwords_cleared = false;
  int wallet_redraws = 0, account_redraws = 0, panel_redraws = 0, notices = 0;
};

/// A small world on a new install, with the online services and all that they need.
struct online_game : small_world {
  explicit online_game(const connection& way) : online(w, me, saves, actions, tasks, way) {
    me.make_uuid();
    online.attach(view);
    actions.bind("ondayevent", [this] { w.questions.ondayevent(); });
  }

  /// Stops the world as the lifespan question does.
  void stop_for_the_lifespan_question() {
    w.days.set_onloop(false);
    w.flags.set(key::ondayevent, true);
  }
  bool queue_went_on() const { return !w.flags[key::ondayevent] && w.days.onloop1; }

  void answer_yes() { actions.run(std::exchange(view.asked, {}).yes); }
  /// The address that the next start would find on the disk.
  std::string stored_username() { return platform::preferences(folder).get("username"); }

  platform::temp_folder home;
  platform::disk_files folder{home.path};
  platform::preferences store{folder};
  identity me{store};
  platform::scheduler tasks;
  platform::system_wall_clock clock;
  recording_online_view view;
  save_set files{w, folder, me};
  startup_context context{w, files, tasks, clock, &view, &online, run_stage::playing};
  saver saves{context};
  action_table actions;
  online_services online;
};

}  // namespace annals
