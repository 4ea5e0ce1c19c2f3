/*
 * Prepares and then composes a portrait of each person in a small world, timing the two steps
 * apart.
 */
#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "figure.h"
#include "screens/portrait.h"
#include "sections.h"

namespace annals::bench {

void portraits() {
  platform::random_source dice(1);
  simulation w(dice);
  begin_life(w);
  fill_world(w, 200);

  portrait_painter painter;
  std::vector<double> preparing, composing;
  for (const person& p : w.persons) {
    const sitter who{w.personsface[p.id], p.age, p.fami(), p.level_l()};
    for (bool more = true; more;) {
      // The call that returns false ends the loop, and its time is left out of the sprites'
      // figures.
      const double taken = seconds_of([&] { more = painter.prepare(who); });
      if (more) preparing.push_back(taken);
    }
    composing.push_back(seconds_of([&] { painter.paint(who); }));
  }
  print_frames("composing one", composing, 0.25);
  print_frames("a new sprite", preparing);
}

}  // namespace annals::bench
