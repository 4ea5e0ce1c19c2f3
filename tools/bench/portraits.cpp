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
    preparing.push_back(seconds_of([&] { painter.prepare(who); }));
    composing.push_back(seconds_of([&] { painter.paint(who); }));
  }
  print_frames("composing one", composing, 0.25);
  print_frames("its new sprites", preparing);
}

}  // namespace annals::bench
