/*
 * Rewrites label text, with its colour tags, as the small markup that Qt's styled text reads. One
 * pass goes from left to right: at each position it tries an opening colour tag, then a closing
 * one, and otherwise escapes or copies a single byte. What counts as an opening tag is decided in
 * one place, so the rewriting of a tag can cut it at fixed offsets.
 */
#include "platform/markup.h"

#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::string_view color_start = "<color=#";
constexpr std::size_t rgb_digits = 6;
constexpr std::size_t rgba_digits = 8;

/// Qt wants the alpha digits first.
std::string font_tag(std::string_view color_tag) {
  // Cuts off the prefix and the final '>'. Of "<color=#11223380>" this leaves "11223380", which
  // comes out as "#80112233"; with six digits the alpha part is empty.
  const auto digits =
      color_tag.substr(color_start.size(), color_tag.size() - color_start.size() - 1);
  return cat("<font color=\"#", digits.substr(rgb_digits), digits.substr(0, rgb_digits), "\">");
}

/// Styled text drops a space unless it stands alone between two words.
bool separates_words(std::string_view text, std::size_t at) {
  return at > 0 && at + 1 < text.size() && text[at - 1] != ' ' && text[at - 1] != '\n' &&
         text[at - 1] != '>';
}

}  // namespace

std::size_t color_tag_length(std::string_view text) {
  if (!text.starts_with(color_start)) return 0;
  const auto end = text.find_first_not_of("0123456789abcdefABCDEF", color_start.size());
  if (end == text.npos || text[end] != '>') return 0;
  const auto digits = end - color_start.size();
  return digits == rgb_digits || digits == rgba_digits ? end + 1 : 0;
}

std::string styled_text(std::string_view text) {
  std::string styled;
  // A "</color>" counts only while this is above zero; a stray one is escaped and shown as text.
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
