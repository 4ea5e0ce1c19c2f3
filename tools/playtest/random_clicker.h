#pragma once

#include <map>
#include <string>

#include "platform/core/random.h"
#include "playtest/offscreen_game.h"

namespace annals {

/// A user without a plan, who clicks, drags, scrolls and types wherever the scene allows it.
class random_clicker {
 public:
  random_clicker(offscreen_game& game, platform::random_source& whim) : g_(game), whim_(whim) {}

  /// Does one thing and lets a few frames pass. Throws when the world then stands still with
  /// nothing on screen to answer.
  void step();

 private:
  /// Mostly one of the frontmost screen, since a click behind a dialog tries little.
  node pick_control();
  void handle(const node& control);
  bool stuck() const;

  template <class Range>
  auto pick(const Range& all) {
    return all[whim_.integer(0, static_cast<int>(std::size(all)))];
  }
  bool one_in(int times) { return whim_.integer(0, times) == 0; }

  offscreen_game& g_;
  platform::random_source& whim_;
  std::map<std::string, int> uses_;
};

}  // namespace annals
