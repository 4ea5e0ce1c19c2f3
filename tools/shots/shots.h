#pragma once

#include <span>
#include <string_view>

#include "playtest/offscreen_game.h"

namespace annals {

/// One screenshot: its name, and the clicks that lead to it.
struct shot {
  std::string_view name;
  void (*arrange)(offscreen_game& g);
};

/// Taken one after another from the first run on.
std::span<const shot> opening_shots();

/// Each starts from the main screen of a long-played world, and may leave any screen open.
std::span<const shot> later_shots();

}  // namespace annals
