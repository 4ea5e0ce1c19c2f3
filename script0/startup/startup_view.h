#pragma once

#include <functional>
#include <string>

#include "tables/actions.h"

namespace annals {

/// How the start, the loader and the saver tell the screens what to show. As it stands it shows
/// nothing, which suits the tests; the screens override all of it.
class startup_view {
 public:
  virtual ~startup_view() = default;

  /// The language chooser, whose buttons call `lifecycle::choose_language`.
  virtual void showsetlan(bool /*can_be_dismissed*/) {}
  virtual void hide_language_chooser() {}

  /// Replays the fade.
  virtual void showmask() {}
  /// Takes the main screen and every open screen and dialog away, and stops a question's countdown.
  virtual void hide_screens() {}
  /// Shows the four panels of the main screen.
  virtual void reveal_main_screen() {}
  /// Hides the system bar, the feed and the companions, as a full screen in front of them does.
  virtual void hide_main_panels() {}
  /// The creation screen, whose button calls `lifecycle::disstartgame`.
  virtual void open_creation() {}
  /// Hides it and empties its preview.
  virtual void close_creation() {}

  /// Builds the main screen and the screens that are made once.
  virtual void showrect() {}
  /// Loads the texts of the chosen language, then `showrect`.
  virtual void refreshlan() {}
  /// `refreshlan`, then applies every setting, then `showmask`.
  virtual void start1() {}

  /// Shows the overlay with its bar filled to `fraction`, from 0 to 1.
  virtual void show_progress(float /*fraction*/) {}
  virtual void hide_progress() {}
  /// The save notice. Unless `clicked` is empty, a click plays the button sound and calls it.
  virtual void show_notice(const std::string& /*text*/, std::function<void()> /*clicked*/) {}
  /// May be called from inside `clicked`.
  virtual void hide_notice() {}

  virtual void showtip(const std::string& /*tip*/) {}
  virtual void showask(const std::string& /*text*/, action /*yes*/, action /*no*/) {}
  /// The dialog with one button.
  virtual void showenter(const std::string& /*text*/, action /*yes*/) {}
  virtual void playbgm(const std::string& /*file*/) {}

  /// Starts the task that moves lines into the feed. Called once in a run.
  virtual void start_feed() {}
  /// The world is gone: drops the lines and the portraits that are still queued.
  virtual void drop_queued() {}
};

}  // namespace annals
