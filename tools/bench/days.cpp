/*
 * Times one simulated person's day in a small and a large world, with the small world's figure
 * serving as the baseline for the large one.
 */
#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "figure.h"
#include "sections.h"

namespace annals::bench {
namespace {

double person_day_among(int persons) {
  platform::random_source dice(1);
  simulation w(dice);
  begin_life(w);
  fill_world(w, persons);
  return median_of([&w] {
    // Zeroed before each run, so that the quotient counts just the days lived in it.
    w.person_days = 0;
    const double seconds = seconds_of([&w] { w.days.catch_up(730); });
    return seconds / static_cast<double>(w.person_days);
  });
}

}  // namespace

void days() {
  const double among_1000 = person_day_among(1000);
  print_ratio("a day, among 1,000", among_1000, "bare draws", bare_person_day(), 4);
  print_ratio("a day, among 5,000", person_day_among(5000), "among 1,000", among_1000, 1.5);
}

}  // namespace annals::bench
