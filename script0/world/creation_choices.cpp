#include "world/creation_choices.h"

#include <algorithm>

#include "tables/dns.h"

namespace annals::creation {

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
