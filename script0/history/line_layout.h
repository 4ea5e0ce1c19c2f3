#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

/// A stretch of a chronicle line: text that may hold colour tags, or a person's name.
struct line_span {
  std::string text;
  std::optional<int> person;
};

/// A part of one span, placed in one row; `y` runs downward.
struct line_box {
  std::string text;
  std::optional<int> person;
  float x = 0;
  float y = 0;
  float width = 0;

  bool operator==(const line_box&) const = default;
};

struct line_layout {
  static constexpr float row_height = 40;
  static constexpr float bottom_margin = 16;

  std::vector<line_box> boxes;
  float height = 0;
};

/// How wide a text without tags is on one line.
using text_ruler = std::function<float(std::string_view plain)>;

/// Lays spans out left to right and row by row. Chinese may be cut after any character; a Latin
/// word or name stays whole, with its closing punctuation, unless it is wider than a row. Closing
/// punctuation does not begin a row: one mark may hang past the end of the row before, and when
/// more would have to, the character that they follow goes down with them and that row ends short.
/// A colour that a row's end cuts goes on in the next row.
line_layout lay_out(std::span<const line_span> spans, float width, const text_ruler& measure);

}  // namespace annals
