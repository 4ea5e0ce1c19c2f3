#pragma once

#include <array>
#include <bit>
#include <span>

#include "tables/codes.h"

namespace annals {

/// A tint: a turn of the hue in degrees, and saturation and value in percent.
struct hsv {
  int hue = 0, saturation = 0, value = 0;

  bool operator==(const hsv&) const = default;
};

enum class ear_shape : int {
  human,
  sword_soul,
  dragon_horns,
  phoenix_plumes,
  pointed_fur,
  round_fur,
  antlers,
  crane_tufts,
  hare,
};

inline constexpr int no_cloth = -1;

/// Somebody's looks: which sprite each part of the face uses, and four tints. It is saved as these
/// 22 numbers in this order.
struct facerecord {
  using numbers = std::array<int, 22>;

  int id = 0;
  sex_code sex = sex_code::female;
  int body = 0;
  ear_shape ear = ear_shape::human;
  int brow = 0, eye = 0, mouth = 0, back_hair = 0, front_hair = 0, cloth = 0;
  hsv skin_color, eye_color, hair_color, cloth_color;

  numbers to_numbers() const { return std::bit_cast<numbers>(*this); }
  /// Throws unless there are exactly 22.
  static facerecord from_numbers(std::span<const int> values);

  bool operator==(const facerecord&) const = default;
};

}  // namespace annals
