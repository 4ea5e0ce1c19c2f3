#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

/// A change of colour. It works in YIQ, where turning the hue or draining the saturation keeps a
/// pixel's brightness, so lines stay darker than shadows and shadows darker than lights.
struct tint {
  float hue = 0;  ///< Degrees, subtracted from the hue.
  float saturation = 1;
  float value = 1;

  bool operator==(const tint&) const = default;
};

/// A tint worked out as a matrix, to be applied to many pixels.
class tint_matrix {
 public:
  explicit tint_matrix(const tint& change);

  /// The tint is linear, so it applies to a premultiplied 0xAARRGGBB pixel as it stands.
  std::uint32_t operator()(std::uint32_t pixel) const {
    const int alpha = static_cast<int>(pixel >> 24);
    const int red = pixel >> 16 & 0xff, green = pixel >> 8 & 0xff, blue = pixel & 0xff;
    const auto channel = [&](const row& weights) {
      const int sum = weights[0] * red + weights[1] * green + weights[2] * blue + one / 2;
      return static_cast<std::uint32_t>(std::clamp(sum >> fraction_bits, 0, alpha));
    };
    return (pixel & 0xff000000) | channel(rows_[0]) << 16 | channel(rows_[1]) << 8 |
           channel(rows_[2]);
  }

 private:
  using row = std::array<int, 3>;
  static constexpr int fraction_bits = 12;
  static constexpr int one = 1 << fraction_bits;

  std::array<row, 3> rows_;
};

}  // namespace platform
