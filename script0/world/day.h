#pragma once

#include <string>

namespace annals {

class simulation;

/// One day of the whole world: the calendar, the player's activity, then everyone else.
void addday(simulation& w);

/// The date as it is shown.
std::string redate(const simulation& w);

}  // namespace annals
