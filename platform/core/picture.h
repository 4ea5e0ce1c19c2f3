#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct color {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

  /// From the eight hexadecimal digits RRGGBBAA.
  static constexpr color from_hex(std::uint32_t rgba) {
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
  }

  bool operator==(const color&) const = default;
};

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with premultiplied alpha.
struct picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool operator==(const picture&) const = default;
};

}  // namespace platform
