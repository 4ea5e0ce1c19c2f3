#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "mutator.h"

namespace annals::fuzz {

/// One made-up input, not yet tried.
struct trial {
  std::string description;
  /// Returns whether the input was accepted, and throws at a fault.
  std::function<bool()> run;
};

/// Makes the trials for one part of the game.
using target = std::function<trial(mutator&)>;

target saves();
target records();
target layout();
target replies();

/// A promise that must hold whatever the input was.
inline void require(bool holds, const std::string& fault) {
  if (!holds) throw std::logic_error(fault);
}

}  // namespace annals::fuzz
