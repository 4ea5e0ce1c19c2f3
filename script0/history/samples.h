#pragma once

#include <string>
#include <vector>

#include "tables/event.h"
#include "tables/pieces.h"

/// What proofreading needs, for `annals-text` and for the tests.
namespace annals {

class simulation;

namespace history {

/// Gives an empty world a named player and enough people for every part in the longest line.
void cast_sample_world(simulation& w);

/// Made-up records of one type about the people of `w`: a typical one, and then one for each code
/// that the rules can write into it.
std::vector<std::vector<int>> sample_records(event type, const simulation& w);

/// A line as the player reads it: with names in place of the links, and without colour tags.
std::string plain_text(const historypieces& pieces, simulation& w);

}  // namespace history
}  // namespace annals
