#pragma once

#include <deque>

#include "tables/records.h"

namespace annals {

class simulation;

/// The world's chronicle.
class world_chronicle {
 public:
  explicit world_chronicle(simulation& w) : w_(w) {}

  void addhistory(const entry& what);
  /// Hands the feed the last records that the catch-up kept back.
  void show_temphis();
  void clear();

  record_list historylistall;
  record_list savehistory;  ///< Written since the last save.

 private:
  simulation& w_;
  std::deque<int> temphis_;  ///< Indices into the chronicle.
};

}  // namespace annals
