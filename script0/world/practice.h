#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// A day with the player's companion: meditating together, waiting until the companion is ready, or
/// being kept in seclusion.
void practise_with(simulation& w, person& p);

}  // namespace annals
