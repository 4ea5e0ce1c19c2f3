#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// An int, or an enum that stands for one.
template <class T>
concept code = std::same_as<T, int> || std::is_enum_v<T>;

/// Joins texts, and whole numbers and enums in decimal: cat("job", 4, "_", 2) is "job4_2".
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string text;
  const auto append = [&text]<class Part>(const Part& part) {
    if constexpr (std::is_enum_v<Part> || (std::integral<Part> && !std::same_as<Part, char>)) {
      text += std::to_string(static_cast<long long>(part));
    } else {
      static_assert(!std::floating_point<Part>, "say how a float is to be shown");
      text += part;
    }
  };
  (append(parts), ...);
  return text;
}

/// Cuts at every `separator`, keeping empty pieces and trimming nothing.
std::vector<std::string> split(std::string_view text, char separator);

/// Whether a byte of UTF-8 belongs to a character that began before it.
constexpr bool continues_character(char byte) { return (byte & 0xc0) == 0x80; }

/// How many UTF-16 units the character that a byte of UTF-8 begins takes: none when the byte
/// continues a character, two when it begins one beyond the first plane.
constexpr int utf16_units_begun(char byte) {
  if (continues_character(byte)) return 0;
  return static_cast<unsigned char>(byte) >= 0xf0 ? 2 : 1;
}

/// The first character of a UTF-8 text, however many bytes it takes.
std::string_view first_character(std::string_view text);

/// The int that all of `text` spells in decimal, if it does.
std::optional<int> parse_int(std::string_view text);

/// Fixed-point with exactly two digits after the point.
std::string two_decimals(double value);

}  // namespace platform
