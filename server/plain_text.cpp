#include "server/plain_text.h"

#include <cstdio>

namespace annals::server {
namespace {

void escape(std::string& out, const char* form, unsigned value) {
  char written[8];
  std::snprintf(written, sizeof written, form, value);
  out += written;
}

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is not valid.
std::size_t sequence_length(std::string_view text) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const auto follows = [&](std::size_t at) {
    return at < text.size() && (byte(at) & 0xC0) == 0x80;
  };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!follows(1) || !follows(2)) return 0;
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;   // Overlong.
    if (lead == 0xED && byte(1) >= 0xA0) return 0;  // A surrogate.
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;   // Overlong.
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;  // Beyond Unicode.
    return 4;
  }
  return 0;
}

/// The code point of a valid sequence.
unsigned code_point(std::string_view sequence) {
  const auto byte = [&sequence](std::size_t at) {
    return static_cast<unsigned char>(sequence[at]);
  };
  if (sequence.size() == 1) return byte(0);
  unsigned code = byte(0) & (0x7F >> sequence.size());
  for (std::size_t at = 1; at < sequence.size(); ++at) code = code << 6 | (byte(at) & 0x3F);
  return code;
}

/// Controls, and the characters that change the direction of what follows or end its line or
/// paragraph, so that they can make a terminal show what was not sent.
bool is_control(unsigned code) {
  return (code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0) ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
         code == 0x2028 || code == 0x2029;
}

}  // namespace

std::string escaped_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = byte < 0x80 ? 1 : sequence_length(text.substr(at));
    if (length == 0) {
      escape(out, "\\x%02x", byte);
      ++at;
      continue;
    }
    const std::string_view sequence = text.substr(at, length);
    if (const unsigned code = code_point(sequence); !is_control(code)) {
      out += sequence;
    } else if (code < 0x80) {
      escape(out, "\\x%02x", code);
    } else {
      escape(out, "\\u%04x", code);
    }
    at += length;
  }
  return out;
}

}  // namespace annals::server
