#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// The uniform random source (SplitMix64). Each of its three kinds of draw consumes exactly one
/// value, so a test can script a rule by listing numbers between 0 and 1.
class random_source {
 public:
  explicit random_source(std::uint64_t seed) : state_(seed) {}

  /// A float in [0, 1).
  float value() {
    if (scripted_) [[unlikely]] {
      return from_script();
    }
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<float>(static_cast<std::int32_t>(z >> 40)) * 0x1p-24f;
  }

  /// A float from `low` to `high`; rounding makes both ends possible.
  float between(float low, float high) { return low + (high - low) * value(); }

  /// An integer from `low` up to but excluding `end`; `low` when that range is empty.
  int integer(int low, int end) {
    const double unit = value();
    return end <= low ? low : low + static_cast<int>(unit * (static_cast<double>(end) - low));
  }

  /// Takes the values from `script` from now on; an empty one goes back to the generator.
  void follow(std::function<float()> script);

 private:
  [[gnu::cold]] float from_script();

  std::uint64_t state_;
  bool scripted_ = false;
  std::function<float()> script_;
};

/// A seed from the operating system.
std::uint64_t fresh_seed();

}  // namespace platform
