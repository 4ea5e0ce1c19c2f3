#pragma once

#include "startup/identity.h"
#include "startup/saves/generations.h"

namespace annals {

class simulation;

/// The saves of one world in one folder. It needs no screen and no tasks.
class save_set {
 public:
  save_set(simulation& w, platform::files& folder, const identity& owner);

 private:
  simulation& w_;
  platform::files& folder_;
  const identity& owner_;
};

}  // namespace annals
