#pragma once

#include "screens/account_forms.h"
#include "screens/column_view.h"
#include "screens/context.h"
#include "screens/creation_screen.h"
#include "screens/face_camera.h"
#include "screens/feed.h"
#include "screens/info_panel.h"
#include "screens/item_screen.h"
#include "screens/log_views.h"
#include "screens/people_browser.h"
#include "screens/player_panel.h"
#include "screens/ranking.h"
#include "screens/settings_screen.h"
#include "screens/system_bar.h"
#include "startup/online/online_view.h"
#include "startup/startup_view.h"
#include "world/presenter.h"

namespace annals {

class lifecycle;

/// Owns every screen, and passes on to the right one whatever the rules, the life cycle and the
/// online services have to show.
class game_view final : public presenter, public startup_view, public online_view {
 public:
  game_view(platform::window& window, platform::application& app, simulation& w,
            const action_table& actions, lifecycle& life, online_services& online);
  game_view(const game_view&) = delete;

  /// The person on the person panel.
  int infonum() const { return info_.infonum(); }
  void showinfo(int num, opened_from type = opened_from::elsewhere);
  /// Redraws what a new realm changes. The rules do so by themselves.
  void showlrectlvup();
  void showerr0(std::string_view text) const { scene_.showerr0(text); }

  // For all three.
  void showtip(const std::string& tip) override;
  void showask(const std::string& text, action yes, action no) override;

  // For the rules.
  void day_begins() override;
  void changed(shown what) override;
  void stock_changed(gift item) override;
  void addhistoryg(historyrecord record) override;
  void card_added(int id) override;
  void card_removed(int id) override;
  void card_spouse_changed(int id) override;
  void card_face_changed(int id) override;
  void card_gave_yang(int id) override;
  void showaskwhitname(const historypieces& text, action yes, action no) override;
  void gameend() override;
  void playse(sound played) override;
  void autosave_due() override;

  // For the life cycle.
  void showsetlan(bool can_be_dismissed) override;
  void hide_language_chooser() override;
  void showmask() override;
  void hide_screens() override;
  void reveal_main_screen() override;
  void hide_main_panels() override;
  void open_creation() override;
  void close_creation() override;
  void showrect() override;
  void refreshlan() override;
  void start1() override;
  void show_progress(float fraction) override;
  void hide_progress() override;
  void show_notice(const std::string& text, std::function<void()> clicked) override;
  void hide_notice() override;
  void showenter(const std::string& text, action yes) override;
  void playbgm(const std::string& file) override;
  void start_feed() override;
  void drop_queued() override;

  // For the online services.
  void show_wait_icon(bool shown) override;
  void wallet_changed() override;
  void account_changed() override;
  void refresh_person_panel() override;
  void open_shop() override;
  void close_form(account_form form) override;
  void clear_signup_passwords() override;

 private:
  simulation& w_;
  lifecycle& life_;
  /// False while a world is being made or loaded: nothing shows it yet, and `showrect` will draw
  /// all of it.
  bool built_ = false;

  stage scene_;
  chronicle_lines lines_;
  dialogs dialogs_;
  faceCamera faces_;
  screen_context c_;

  creation_screen creation_;
  info_panel info_;
  world_log log_{c_};
  people_browser people_{c_};
  ranking_screen ranking_{c_};
  item_screen items_;
  account_forms forms_;
  settings_screen settings_;

  system_bar bar_;
  player_panel player_;
  column_view column_{c_};
  chronicle_feed feed_;
};

}  // namespace annals
