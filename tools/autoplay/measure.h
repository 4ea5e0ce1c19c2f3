#pragma once

#include <chrono>
#include <string>

namespace annals {

/// How many seconds `work` takes.
double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How many seconds a command of the shell takes. Throws when it fails.
double seconds_of_command(const std::string& command);

/// How many seconds md5sum takes to read the current saves in `folder`: the least that loading
/// them can take.
double seconds_of_md5sum(const std::string& folder);

/// The seconds that a person's day would take if it were nothing but its 23 draws and comparisons:
/// the baseline of the day's speed.
double bare_person_day();

}  // namespace annals
