/*
 * Rebuilds a face from a flat list of numbers, the reverse of `to_numbers`.
 */
#include "tables/face.h"

#include <algorithm>
#include <stdexcept>

namespace annals {

facerecord facerecord::from_numbers(std::span<const int> values) {
  numbers all;
  // Must precede the copy, which checks no bounds.
  if (values.size() != all.size()) throw std::length_error("a face has 22 numbers");
  std::ranges::copy(values, all.begin());
  return std::bit_cast<facerecord>(all);
}

}  // namespace annals
