#pragma once

#include <string>
#include <string_view>

namespace annals::server {

/// A text that strangers sent, made harmless to a terminal: line breaks stay, while every other
/// control character, the marks that turn the direction of the text, the separators of lines and
/// paragraphs, and every byte that is not part of valid UTF-8 become visible escapes, such as
/// "\x1b", "\u009b" or "\u202e".
std::string escaped_controls(std::string_view text);

}  // namespace annals::server
