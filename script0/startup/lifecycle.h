#pragma once

#include <optional>
#include <string_view>

#include "platform/core/application.h"
#include "startup/identity.h"
#include "startup/loader.h"
#include "startup/saver.h"

namespace annals {

/// What the game needs of the machine that it runs on.
struct machine {
  platform::files& folder;
  platform::scheduler& tasks;
  const platform::wall_clock& clock;
  platform::application& app;
};

/// A run of the game from its start to its end: the first run, the loading, new games, and what
/// the system asks of it. It owns the saves.
class lifecycle {
 public:
  lifecycle(simulation& w, identity& player, machine host);
  lifecycle(const lifecycle&) = delete;

  /// Until these are attached nothing is shown and nothing is sent.
  void attach_view(startup_view& view) { c_.view = &view; }
  void attach_server(server_link& server) { c_.server = &server; }

  saver& saves() { return saver_; }
  run_stage stage() const { return c_.stage; }

  /// Asks for the language on the first run; on later ones starts the loader, the feed and the
  /// days. Throws when a first run cannot store its id.
  void start();
  /// Shows the language chooser.
  void showsetlan();
  void choose_language(int language);

  /// Sets the saved life aside and begins another, in a language that it asks for if none is known.
  void newgame();
  /// Confirms the creation screen with the name as it was typed.
  void disstartgame(std::string_view name);

  void back_key();
  void focus_changed(bool has_focus);
  /// Saves and quits; also for the window's close button. When the save fails the game stays open,
  /// once.
  void quitgame();
  /// Saves and quits on a signal, even when the save fails.
  void terminate();

 private:
  void startgame();
  void start_feed_and_days();
  platform::task replace_world();
  platform::task save_and_quit(bool insist);

  identity& player_;
  platform::application& app_;
  startup_view no_view_;
  server_link no_server_;
  save_set set_;
  startup_context c_;
  saver saver_{c_};
  loader loader_{c_};
  bool days_started_ = false;
  bool first_choice_ = false;           ///< The language that is chosen next makes the world.
  std::optional<int> refused_quit_at_;  ///< The number of saves made when a quit last failed.
};

}  // namespace annals
