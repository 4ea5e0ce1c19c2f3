/*
 * Reads colour tags out of a text and writes them back in other forms. `to_glyphs` pairs each
 * character with the tag in force, and `plain_text` and `tagged_text` turn such runs into strings
 * again. `styled_text` works on the raw text instead, but recognises tags by the same test. A
 * malformed tag, or a closing tag with nothing open, is treated as literal text.
 */
#include "platform/core/markup.h"

#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::string_view color_start = "<color=#", color_end = "</color>";
constexpr std::size_t rgb_digits = 6;
constexpr std::size_t rgba_digits = 8;

/// The length of the opening tag that `text` begins with, or 0.
std::size_t color_tag_length(std::string_view text) {
  if (!text.starts_with(color_start)) return 0;
  const auto end = text.find_first_not_of("0123456789abcdefABCDEF", color_start.size());
  if (end == text.npos || text[end] != '>') return 0;
  const auto digits = end - color_start.size();
  return digits == rgb_digits || digits == rgba_digits ? end + 1 : 0;
}

/// Qt wants the alpha digits first.
std::string font_tag(std::string_view color_tag) {
  // The digits 11223344 become #44112233. With six digits the first `substr` is empty, so 112233
  // stays #112233.
  const auto digits =
      color_tag.substr(color_start.size(), color_tag.size() - color_start.size() - 1);
  return cat("<font color=\"#", digits.substr(rgb_digits), digits.substr(0, rgb_digits), "\">");
}

/// Styled text drops a space unless it stands alone between two words.
bool separates_words(std::string_view text, std::size_t at) {
  // Looks only at the raw neighbours: in "a", two spaces, "b", the first space stays plain and the
  // second becomes `&nbsp;`.
  return at > 0 && at + 1 < text.size() && text[at - 1] != ' ' && text[at - 1] != '\n' &&
         text[at - 1] != '>';
}

}  // namespace

std::vector<glyph> to_glyphs(std::string_view text) {
  std::vector<glyph> all;
  // The empty entry at the bottom means no colour. It is not popped, so `back()` is valid
  // throughout.
  std::vector<std::string_view> colors{{}};
  while (!text.empty()) {
    std::size_t length = color_tag_length(text);
    if (length > 0) {
      colors.push_back(text.substr(0, length));
    } else if (colors.size() > 1 && text.starts_with(color_end)) {
      colors.pop_back();
      length = color_end.size();
    } else {
      all.push_back({first_character(text), colors.back()});
      length = all.back().bytes.size();
    }
    text.remove_prefix(length);
  }
  return all;
}

std::string plain_text(glyphs run) {
  std::string text;
  for (const glyph& next : run) text += next.bytes;
  return text;
}

std::string tagged_text(glyphs run) {
  std::string text;
  std::string_view color;
  for (const glyph& next : run) {
    // Tags are compared by their text, so neighbouring runs of one colour share a tag. Nesting is
    // flattened: the old colour is closed before the next one opens.
    if (next.color != color) {
      if (!color.empty()) text += color_end;
      color = next.color;
      text += color;
    }
    text += next.bytes;
  }
  if (!color.empty()) text += color_end;
  return text;
}

std::string styled_text(std::string_view text) {
  std::string styled;
  int open_colors = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto rest = text.substr(at);
    if (const auto length = color_tag_length(rest)) {
      styled += font_tag(rest.substr(0, length));
      ++open_colors;
      at += length;
    } else if (open_colors > 0 && rest.starts_with(color_end)) {
      styled += "</font>";
      --open_colors;
      at += color_end.size();
    } else {
      switch (text[at]) {
        case '<': styled += "&lt;"; break;
        case '>': styled += "&gt;"; break;
        case '&': styled += "&amp;"; break;
        case '\n': styled += "<br>"; break;
        case ' ': styled += separates_words(text, at) ? " " : "&nbsp;"; break;
        default: styled += text[at];
      }
      ++at;
    }
  }
  return styled;
}

}  // namespace platform
