#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// Something happens between the player and the companion that she is waiting on.
void act1event(simulation& w, person& p);

/// Adds a random amount of love, less for the cold at heart, and returns it.
float randomaddlove(simulation& w, person& p, float min, float max);
/// The same, up to what is usual in the person's sect.
float addeventlove(simulation& w, person& p);
/// Help wins a heart, by a love of `least` to `most`. A monk's is slower, unless it is hers
/// already.
void earn_gratitude(simulation& w, person& p, int least, int most);

}  // namespace annals
