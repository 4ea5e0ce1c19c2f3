#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace annals::bench {

/// The middle one of five measurements.
double median_of(auto&& measure) {
  std::vector<double> values(5);
  std::ranges::generate(values, measure);
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Prints a time beside its baseline from the same run, and the most that their ratio may be.
inline void print_ratio(const char* what, double seconds, const char* baseline,
                        double baseline_seconds, double target) {
  std::printf("  %-16s %8.1f ms   %-14s %8.1f ms   ratio %5.2f, at most %g\n", what, seconds * 1e3,
              baseline, baseline_seconds * 1e3, seconds / baseline_seconds, target);
}

}  // namespace annals::bench
