#pragma once

#include "startup/context.h"

namespace annals {

/// Frees whoever still counts as married to the player although she has another spouse, or none.
void end_stray_marriages(simulation& w);

/// Resumes the game from the saves, a step in each frame. It falls back on older generations, and
/// lets the world catch up on the time for which the game was closed.
class loader {
 public:
  explicit loader(startup_context& context) : c_(context) {}

  platform::task loadgame(generation bb);

 private:
  void loadbreak(generation bb, const save_error& why);
  void resume();
  int days_away() const;
  platform::task loadsceen();

  startup_context& c_;
};

}  // namespace annals
