#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text may hold "<color=#RRGGBB>", "<color=#RRGGBBAA>" and "</color>". All else is literal.

/// One character, and the colour tag that it stands under.
struct glyph {
  std::string_view bytes;
  std::string_view color;
};
using glyphs = std::span<const glyph>;

/// Views into `text`.
std::vector<glyph> to_glyphs(std::string_view text);
std::string plain_text(glyphs run);
/// With the tags that colour it, and all of them closed.
std::string tagged_text(glyphs run);

/// A label's text as Qt's styled text. Colour tags and line breaks keep their meaning; nothing else
/// can become markup.
std::string styled_text(std::string_view text);

}  // namespace platform
