#pragma once

#include <cstdint>
#include <set>

#include "world/simulation.h"

namespace annals {

/// What the chronicles of a run have held, added up over all its lives.
struct tally {
  /// Counts the world's records and everyone's own. Call it before a life's world is replaced.
  void add(const simulation& w);

  std::int64_t records = 0;
  std::int64_t unrendered = 0;  ///< Records that give no line in one of the languages.
  std::set<event> written;
};

}  // namespace annals
