#pragma once

#include "autoplay/random_player.h"

namespace annals {

/// Makes a new world, or a rebirth, and confirms the creation screen as it stands.
void begin_life(simulation& w);

/// Adds persons of all sects and realms, through the ordinary generators, until `count` are alive.
void fill_world(simulation& w, int count);

int count_living(const simulation& w);

/// Ticks through `days` days with the player taking a turn after each; fewer if the game ends.
/// Returns how many have passed.
int play_days(simulation& w, random_player& player, int days);

}  // namespace annals
