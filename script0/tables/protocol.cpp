/*
 * Checks and cleans texts exchanged with the server: it recognises addresses, masks and shortens
 * error reports, and reads answers made of integers. Lengths are counted in bytes, while
 * characters are kept whole.
 */
#include "tables/protocol.h"

#include <locale>
#include <regex>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace annals::protocol {
namespace {

/// The text with an underscore for each letter or digit beyond ASCII, so that a plain regular
/// expression takes it for a word character. Empty when the text is not UTF-8.
std::string narrowed(std::string_view text) {
  static const std::locale unicode("C.UTF-8");
  const auto& utf8 = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
  // One wide character per byte is always room enough, since UTF-8 spends at least one byte on
  // each.
  std::wstring wide(text.size(), 0);
  std::mbstate_t state{};
  const char* read = nullptr;
  wchar_t* written = nullptr;
  const auto outcome = utf8.in(state, text.data(), text.data() + text.size(), read, wide.data(),
                               wide.data() + wide.size(), written);
  // The state check also turns away a text that stops inside a character. The empty result cannot
  // match the address pattern.
  if (outcome != std::codecvt_base::ok || !std::mbsinit(&state)) return "";

  std::string narrow;
  for (const wchar_t c : std::wstring_view(wide.data(), written)) {
    // The pattern has no place for '?', so any other character beyond ASCII makes the match fail.
    narrow += c < 0x80 ? static_cast<char>(c) : std::isalnum(c, unicode) ? '_' : '?';
  }
  return narrow;
}

}  // namespace

bool is_address(std::string_view text) {
  static const std::regex pattern(
      R"([\w.-]+@(\[\d{1,3}\.\d{1,3}\.\d{1,3}\.|([\w-]+\.)+)([a-zA-Z]{2,4}|\d{1,3})\]?)");
  return text.size() <= longest_address && std::regex_match(narrowed(text), pattern);
}

std::string fit_for_report(std::string text) {
  constexpr std::size_t hash_length = 32;
  constexpr std::string_view hex = "0123456789abcdefABCDEF";
  // Masking comes before cutting, so a run across the limit is judged by its full length: 40
  // digits from byte 1990 are all masked, where cutting first would leave 10 readable.
  for (std::size_t at = text.find_first_of(hex); at < std::min(text.size(), longest_report);) {
    const std::size_t length = std::min(text.find_first_not_of(hex, at), text.size()) - at;
    if (length >= hash_length) text.replace(at, length, length, '*');
    at = text.find_first_of(hex, at + length);
  }
  if (text.size() > longest_report) {
    // A character has at most four bytes, so three steps back suffice: one that starts at 1998 and
    // covers 2000 moves the cut to 1998.
    std::size_t cut = longest_report;
    while (cut > longest_report - 3 && platform::continues_character(text[cut])) --cut;
    text.resize(cut);
  }
  return text;
}

numbers::numbers(std::string_view text) {
  platform::json::reader json;
  json.parse(text).each_member([this](std::string_view name, platform::json::value member) {
    values_[std::string(name)] = member.as<int>();
  });
}

int numbers::operator[](const std::string& name) const {
  if (!contains(name)) throw platform::json::error("the member \"" + name + "\" is missing");
  return values_.at(name);
}

}  // namespace annals::protocol
