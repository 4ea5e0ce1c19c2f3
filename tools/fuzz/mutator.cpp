/*
 * Damages a text at places drawn from one source of chance, so that the same seed repeats the same
 * damage. It works on the characters and parses nothing: a value is whatever lies between a colon,
 * bracket or comma and the next comma or closing bracket. One way in mixes changed values with
 * changed bytes and falls back on bytes where it finds no value; the other changes a single value
 * and keeps the shape of the text.
 */
#include "mutator.h"

#include <climits>
#include <string_view>

#include "platform/core/text.h"

namespace annals::fuzz {
namespace {

constexpr int edges[] = {INT_MIN, -1'000'000'000, -1'000'000, -1000,         99,     100, 365,
                         9999,    1'000'000,      20'000'000, 1'000'000'000, INT_MAX};
/// Where the tables and the checks of the game end: lengths of months, numbers of houses, kinds,
/// sects, realms, features and names, and the largest counts, doses and stored numbers.
constexpr int bounds[] = {28,  29,  30,  31,   99,    100,     115,           116,        229,
                          231, 232, 365, 3650, 36500, 1 << 23, (1 << 30) - 1, 2147473647, INT_MAX};
constexpr std::string_view edges_of_measures[] = {
    "0",          "-0.0", "1e-40",        "-1",    "1",
    "99.99",      "100",  "100.01",       "1e9",   "1073741823",
    "1073741824", "1e18", "1.0000001e18", "-1e18", "-1.0000001e18",
    "3e38",       "-3e38"};
constexpr std::string_view odd_numbers[] = {"0.5",  "-0.5",  "1e-40", "1e9",        "-1e9",
                                            "3e38", "-3e38", "1e999", "2147483648", "null"};
constexpr std::string_view tokens[] = {
    "\"", "\\", ",",    ",0",   ":",    "[",        "]",        "{",        "}",
    "-",  " ",  "\n",   "玉",   "é",    "\xff",     "\x80",     "\xf0\x9f", "\\ud800",
    "22", "13", "html", "name", "true", "</color>", "<color=#", "timeout",  "<color=#FFD1D1>"};

// Without a closing mark the value runs to the end of the text. In {"a":12,"b":3} the value at
// position 5 is 12.
std::string_view value_at(std::string_view text, std::size_t first) {
  return text.substr(first, text.find_first_of(",]}", first) - first);
}

}  // namespace

int mutator::number() { return one_in(3) ? one_of(edges) : below(one_in(2) ? 20 : 60) - 7; }

std::string mutator::mutated(std::string text) {
  do {
    if (one_in(5)) {
      change_bytes(text);
    } else {
      change_a_value(text);
    }
  } while (one_in(4));
  return text;
}

/// Replaces a number or a truth value, or fills an empty list. Half of the time the members of the
/// same name follow suit, so that what befalls one person in thousands meets the damage.
void mutator::change_a_value(std::string& text) {
  const std::size_t before = text.find_first_of(":[,", below(std::ssize(text)));
  if (before == text.npos) return change_bytes(text);
  const std::string_view old = value_at(text, before + 1);
  const bool is_truth = old == "true" || old == "false";
  // An empty value passes this test, so [] may become [5]. A string does not, and then another
  // place is drawn.
  if (!is_truth && old.find_first_not_of("0123456789+-.e") != old.npos) return change_a_value(text);
  const std::string value(is_truth    ? (old == "true" ? "false" : "true")
                          : one_in(6) ? one_of(odd_numbers)
                                      : platform::cat(number()));

  // The name runs from the last comma up to the mark itself, or from the start of the text if no
  // comma comes before. When the mark is a comma the name is empty, and just this one value
  // changes.
  const std::size_t start = text.rfind(',', before) + 1;
  const std::string name = text.substr(start, before + 1 - start);
  const bool everywhere = name.find(':') != name.npos && one_in(2);
  for (std::size_t at = everywhere ? text.find(name) : start; at != text.npos;) {
    at += name.size();
    text.replace(at, value_at(text, at).size(), value);
    // The search goes on behind the name just handled, so each member is changed once.
    at = everywhere ? text.find(name, at) : text.npos;
  }
}

std::string mutator::with_one_at_an_edge(std::string text) {
  for (int tries = 0; tries < 100; ++tries) {
    const std::size_t before = text.find_first_of(":[,", below(std::ssize(text)));
    if (before == text.npos) continue;
    const std::string_view old = value_at(text, before + 1);
    const bool is_truth = old == "true" || old == "false";
    // Unlike in change_a_value(), an empty value is passed over, so an empty list stays empty.
    // After 100 misses the text is returned as it came.
    if (!is_truth && (old.empty() || old.find_first_not_of("0123456789+-.e") != old.npos)) continue;
    text.replace(before + 1, old.size(),
                 is_truth ? (old == "true" ? "false" : "true") : edge_like(old));
    return text;
  }
  return text;
}

/// Small numbers cover the tables and the codes; the larger bounds are met on either side.
std::string mutator::edge_like(std::string_view old) {
  const bool measured = old.find_first_of(".e") != old.npos;
  if (measured && one_in(2)) return std::string(one_of(edges_of_measures));
  if (one_in(2)) return platform::cat(below(44) - 3);
  if (one_in(8)) return platform::cat(INT_MIN);
  // INT_MAX gets no upper side, since adding one would overflow. A bound of 100 gives 99, 100 or
  // 101, with the sign turned one time in four.
  const int bound = one_of(bounds), side = bound == INT_MAX ? below(2) - 1 : below(3) - 1;
  return platform::cat((one_in(4) ? -1 : 1) * (bound + side));
}

void mutator::change_bytes(std::string& text) {
  // The end of the text is a valid place too: erasing there changes nothing, and replacing there
  // appends a byte.
  const int at = below(std::ssize(text) + 1);
  const int length = 1 + below(one_in(4) ? 400 : 8);
  switch (below(5)) {
    case 0: text.erase(at, length); break;
    case 1: text.insert(at, text.substr(at, length)); break;
    case 2: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
    case 3: text.resize(at); break;
    default:
      const std::string_view token = one_of(tokens);
      // Up to 400 copies go in at one place, so a bracket can nest deeply.
      for (int copies = one_in(8) ? length : 1; copies > 0; --copies) text.insert(at, token);
  }
}

}  // namespace annals::fuzz
