#pragma once

#include "startup/context.h"

namespace annals {

enum class save_result { saved, skipped, failed };

/// Saves as the player sees it: holds the world still, shows the notice, and tells of a failure.
class saver {
 public:
  explicit saver(startup_context& context) : c_(context) {}

  /// The full save, at once. Skipped while another runs, and until a world is loaded or confirmed.
  save_result qsavegame();
  /// The full save behind its notice, which stays until it is clicked or three seconds are over.
  platform::task savegame1();
  /// The full save, spread over six frames behind a progress bar.
  platform::task savegame();
  /// Saves the settings alone.
  void savesf();

  bool onsave() const { return onsave_; }
  /// How many full saves have succeeded in this run.
  int saves_made() const { return saves_made_; }
  /// Lets a notice that is still up end without saving or touching the gate.
  void cancel_notice() { ++notice_; }

 private:
  bool begin();
  void finish(int days_to_next);
  void saveerr(const std::exception& cause);
  void end_notice(int notice);
  bool question_is_up() const;

  startup_context& c_;
  bool onsave_ = false;
  bool gate_was_open_ = false;
  int saves_made_ = 0;
  int notice_ = 0;  ///< The number of the notice that is up; earlier ones have no say.
  int asked_before_notice_ = 0;
};

}  // namespace annals
