#include "autoplay/measure.h"

#include <algorithm>

#include "platform/core/random.h"

namespace annals {

double bare_person_day() {
  constexpr int draws_a_day = 23, days = 200000, rounds = 7;
  platform::random_source dice(1);
  volatile int hits = 0;
  double best = 1e9;
  const auto draw_all = [&] {
    for (int draw = 0; draw < days * draws_a_day; ++draw) {
      if (dice.value() < 3e-5f) hits = hits + 1;
    }
  };
  for (int round = 0; round < rounds; ++round) best = std::min(best, seconds_of(draw_all));
  return best / days;
}

}  // namespace annals
