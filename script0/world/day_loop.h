#pragma once

#include "platform/core/task.h"

namespace annals {

class simulation;

/// The ticking of the days, and the gates by which a question, a save, the loader or a request to
/// the server holds the world still.
class day_loop {
 public:
  explicit day_loop(simulation& w) : w_(w) {}

  /// Ticks for ever, at the speed of the settings.
  platform::task mainloop();
  /// One tick, if the gates allow it.
  void mainloop0();
  /// Runs days that passed while the game was closed. Nothing is asked: each answer is no. The feed
  /// gets the last of their records at the end.
  void catch_up(int days);

  /// The first gate, which stays shut once the game has ended.
  bool onloop() const;
  void set_onloop(bool open) { onloop_ = open; }
  /// Counts one quiet day towards the next autosave.
  void savegameloop();

  bool onloop1 = true;  ///< The second gate, shut while the wait icon shows.
  bool onskip = false;  ///< Catching up.
  int savetime = 100;   ///< Quiet days until the next autosave.

 private:
  simulation& w_;
  bool onloop_ = false;
};

}  // namespace annals
