#pragma once

#include "tables/actions.h"

namespace annals {

class simulation;

/// What follows from the player's answer to a question about a person. An outcome whose code is
/// none of the answers changes nothing.
void apply_outcome(simulation& w, const eventoutcome& outcome);

}  // namespace annals
