#pragma once

#include "tables/codes.h"
#include "tables/table.h"

namespace annals {

class simulation;

/// Who leads one realm: a person's id, `the_player` or `nobody`.
struct realm_leaders {
  int strongest = nobody;
  int youngest = nobody;
};

/// The leaders of every realm, among the living who are present. Of equals the lowest id leads, and
/// the player comes after them all.
table<realm_leaders, last_realm + 1> standings(simulation& w);

/// The player's rank among the wanderers.
rank player_rank(const simulation& w);

}  // namespace annals
