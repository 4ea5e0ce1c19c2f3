#pragma once

#include <chrono>

namespace annals {

/// How many seconds `work` takes.
double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The seconds that a person's day would take if it were nothing but its 23 draws and comparisons:
/// the baseline of the day's speed.
double bare_person_day();

}  // namespace annals
