#include "world/creation_choices.h"

#include <algorithm>

#include "platform/core/text.h"
#include "tables/dns.h"

namespace annals::creation {

bool can_be_a_name(std::string_view text) {
  // In UTF-8: the C0 controls and DEL are single bytes, the C1 controls follow 0xc2, and the
  // separators of lines and of paragraphs are characters of their own.
  constexpr std::string_view breaks[] = {"\u2028", "\u2029"};
  int units = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7f) return false;
    if (byte == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xa0) {
      return false;
    }
    units += platform::utf16_units_begun(text[at]);
  }
  const bool breaks_a_line = std::ranges::any_of(
      breaks, [&](std::string_view line_break) { return text.find(line_break) != text.npos; });
  return units >= 1 && units <= longest_name && !breaks_a_line;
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
