/*
 * Begins a life, fills the world with people and ticks it through days, stopping early when the
 * game has ended.
 */
#include "autoplay/playthrough.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "world/generation.h"
#include "world/genesis.h"

namespace annals {

void begin_life(simulation& w) {
  make_world(w);
  w.column.showcrect();
  w.days.set_onloop(true);
  w.addhistory({event::life_began});
}

void fill_world(simulation& w, int count) {
  for (int living = count_living(w); living < count;) {
    const int before = w.persons.size();
    const sect fami = w.pick_from(all_sects);
    const int realm = w.integer(0, last_realm + 1);
    creatpersonf(w, fami, realm, {}, true);
    // Counts by the growth of persons, so the loop holds however many one call adds.
    living += w.persons.size() - before;
  }
}

int count_living(const simulation& w) {
  int living = 0;
  for (const person& p : w.persons) living += p.live();
  return living;
}

int play_days(simulation& w, random_player& player, int days) {
  int passed = 0;
  for (; passed < days && !w.flags[key::ge]; ++passed) {
    if (!w.days.onloop()) throw std::logic_error("the world has stopped with nothing to answer");
    w.days.mainloop0();
    // An error in a turn is swallowed so that the run goes on, while one from mainloop0 ends it.
    platform::swallow("the player's turn", [&] { player.take_turn(); });
  }
  return passed;
}

}  // namespace annals
