/*
 * Times the first picture on an empty save folder, then saves a populated world, destroys that
 * game and times a second one that comes back to it a day later.
 */
#include <optional>

#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "figure.h"
#include "platform/core/temp_folder.h"
#include "playtest/offscreen_game.h"
#include "sections.h"
#include "tables/texts.h"

namespace annals::bench {

void start_up() {
  const platform::temp_folder saves;
  std::optional<offscreen_game> g;
  print_frames("the first picture",
               {seconds_of([&] { g.emplace(saves.path).robot.screenshot(); })});

  g->begin_life(dns::english, "Lian");
  fill_world(g->w, 1000);
  g->game.life().saves().qsavegame();
  g.reset();

  print_frames("back after a day", {seconds_of([&] {
                 // The clock jumps before the first step, so the time taken includes the frames
                 // stepped until the days run again.
                 g.emplace(saves.path).clock.time += std::chrono::days(1);
                 while (!g->w.days.onloop()) g->robot.step();
                 g->robot.screenshot();
               })});
  std::printf("  that is loading 1,000 persons and catching up on %d years\n",
              g->w.ints[key::year] - 1);
}

}  // namespace annals::bench
