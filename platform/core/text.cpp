/*
 * Small helpers for cutting up, parsing and formatting text.
 */
#include "platform/core/text.h"

#include <charconv>

namespace platform {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view first_character(std::string_view text) {
  // Starting at 1 takes the first byte unchecked, so a caller's loop advances on any text that
  // isn't empty.
  std::size_t length = 1;
  while (length < text.size() && continues_character(text[length])) ++length;
  return text.substr(0, length);
}

std::optional<int> parse_int(std::string_view text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be a number that fits an int; "12x" gives nothing.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string two_decimals(double value) {
  char digits[320];  // Enough for the largest double.
  return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 2).ptr};
}

}  // namespace platform
