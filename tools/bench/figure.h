#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace annals::bench {

inline constexpr double frame_seconds = 1.0 / 60;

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
  const bool tiny = baseline_seconds < 1e-6;
  const double scale = tiny ? 1e9 : 1e3;
  const char* unit = tiny ? "ns" : "ms";
  std::printf("  %-20s %8.1f %s   %-14s %8.1f %s   ratio %5.2f, at most %g\n", what,
              seconds * scale, unit, baseline, baseline_seconds * scale, unit,
              seconds / baseline_seconds, target);
}

/// Prints the median and the worst of some times in 60 Hz frames, and the target if there is one.
inline void print_frames(const char* what, std::vector<double> seconds, double most_frames = 0) {
  std::ranges::sort(seconds);
  const double median = seconds[seconds.size() / 2];
  std::printf("  %-20s %8.1f ms   %6.2f frames", what, median * 1e3, median / frame_seconds);
  if (seconds.size() > 1) std::printf(" (worst %.2f)", seconds.back() / frame_seconds);
  if (most_frames > 0) std::printf(", at most %g", most_frames);
  std::puts("");
}

}  // namespace annals::bench
