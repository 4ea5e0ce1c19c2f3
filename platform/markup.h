#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view color_end = "</color>";

/// The length of the "<color=#RRGGBB>" or "<color=#RRGGBBAA>" that `text` begins with, or 0.
std::size_t color_tag_length(std::string_view text);

/// A label's text as Qt's styled text. Colour tags and line breaks keep their meaning; nothing else
/// can become markup.
std::string styled_text(std::string_view text);

}  // namespace platform
