#pragma once

#include <algorithm>

#include "person/person.h"

namespace annals {

class simulation;

/// Turns the date, with the player's recovery and ageing. Returns whether a new month has begun.
bool adddate(simulation& w);

bool is_players_birthday(const simulation& w);
bool is_birthday_of(const simulation& w, const person& p);

/// The power that comes back with each new month, to the player and to persons alike.
inline int monthly_recovery(int atkmax) { return std::max(1, static_cast<int>(atkmax * 0.008f)); }

}  // namespace annals
