#pragma once

#include <cstddef>

#include "platform/core/text.h"

namespace annals {

[[noreturn]] void throw_bad_index(int index, int size);

/// The index itself, once it is known to lie below `size`.
constexpr std::size_t checked_index(platform::code auto index, std::size_t size) {
  const auto at = static_cast<std::size_t>(static_cast<int>(index));
  if (at >= size) [[unlikely]] {
    throw_bad_index(static_cast<int>(index), static_cast<int>(size));
  }
  return at;
}

/// A fixed array that is indexed by a number or by a code, and throws on a bad index.
template <class T, int N>
struct table {
  T cells[N];

  constexpr T& operator[](platform::code auto index) { return cells[checked_index(index, N)]; }
  constexpr const T& operator[](platform::code auto index) const {
    return cells[checked_index(index, N)];
  }

  static constexpr int size() { return N; }
  constexpr T* begin() { return cells; }
  constexpr T* end() { return cells + N; }
  constexpr const T* begin() const { return cells; }
  constexpr const T* end() const { return cells + N; }

  bool operator==(const table&) const = default;
};

template <class T, class... More>
table(T, More...) -> table<T, 1 + sizeof...(More)>;

}  // namespace annals
