#include "world/creation_choices.h"

#include <algorithm>

#include "platform/core/text.h"
#include "tables/dns.h"

namespace annals::creation {

namespace {

/// What no label shows within one line. In UTF-8: the C0 controls and DEL are single bytes, the C1
/// controls follow 0xc2, and the separators of lines and of paragraphs are characters of their own.
bool is_unseen(std::string_view character) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(character[at]); };
  if (byte(0) < 0x20 || byte(0) == 0x7f) return true;
  if (byte(0) == 0xc2 && character.size() == 2 && byte(1) < 0xa0) return true;
  return character == "\u2028" || character == "\u2029";
}

}  // namespace

std::string name_from(std::string_view typed) {
  std::string name;
  for (int units = 0; !typed.empty();) {
    const std::string_view character = platform::first_character(typed);
    typed.remove_prefix(character.size());
    if (is_unseen(character)) continue;
    units += platform::utf16_units_begun(character[0]);
    if (units > longest_name) break;
    name += character;
  }
  return name;
}

void next_look(mydicint& ints, const look& choice) {
  const int next = ints[choice.key] + 1;
  ints.set(choice.key, next > choice.last ? 0 : next);
}

void previous_look(mydicint& ints, const look& choice) {
  const int previous = ints[choice.key] - 1;
  ints.set(choice.key, previous < 0 ? choice.last : previous);
}

void next_birth_month(mydicint& ints) {
  const int month = ints[key::birm] + 1;
  ints.set(key::birm, month > months_in_a_year ? 1 : month);
  ints.set(key::bird, std::min(ints[key::bird], dns::mday[ints[key::birm]]));
}

void next_birth_day(mydicint& ints) {
  const int day = ints[key::bird] + 1;
  ints.set(key::bird, day > dns::mday[ints[key::birm]] ? 1 : day);
}

}  // namespace annals::creation
