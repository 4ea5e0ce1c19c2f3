#pragma once

#include <string>
#include <string_view>

namespace annals::server {

/// A text that strangers sent, made harmless to a terminal: line breaks stay, while every other
/// control character, and every byte that is not part of valid UTF-8, becomes a visible escape
/// such as "\x1b" or "\u009b".
std::string escaped_controls(std::string_view text);

}  // namespace annals::server
