/*
 * Counts the player's days on the road and settles what she meets when a journey ends. cjourney
 * adds one day; when the count reaches journeytime it raises the journey level, clears the count
 * and calls end_journey. There the first friend and the egg are tried before the general draw,
 * which leads to a predestined lover, a wanderer or another encounter.
 */
#include "world/journey.h"

#include <algorithm>

#include "world/encounters/road.h"
#include "world/generation.h"
#include "world/simulation.h"
#include "world/spirits.h"

namespace annals {
namespace {

constexpr int last_longer_journey = 170;
/// On her first journeys she meets mostly wanderers like herself.
constexpr int early_journeys = 20;

bool first_friend(simulation& w) {
  if (w.flags[key::event1]) return false;
  // The flag is set at once, so this meeting happens on one journey only.
  w.flags.set(key::event1, true);
  person& p = creatpersonwithm(w, {.realm = 1});
  p.set_ftype(disposition::devoted);
  w.addhistory({event::first_friend_met, p.id});
  p.addhistory({event::first_friend_met_own});
  return true;
}

/// The pet of a past life is quick to find her again.
bool egg(simulation& w) {
  if (has_egg_or_pet(w) || !w.chance(w.flags[key::oldpet] ? 0.1f : 0.005f)) return false;
  w.addhistory({event::egg_found});
  getegg(w);
  return true;
}

bool predestined_lover(simulation& w) {
  if (w.ints[key::prelovers] <= 0) return false;
  person* p = w.find_person([&](const person& hidden) {
    return w.checklive(hidden.id) && hidden.has(flag::predestined) && !hidden.d();
  });
  if (!p) {
    // With nobody left to find, the counter is cleared and later journeys skip the search.
    w.ints.set(key::prelovers, 0);
    return false;
  }
  p->set_d(true);
  w.record(p->reunion(), {world, own(*p)});
  return true;
}

void end_journey(simulation& w) {
  if (first_friend(w) || egg(w)) return;
  const float fate = w.roll();
  if (fate < 0.05f && predestined_lover(w)) return;
  const float luck = w.roll();
  // The same fate is used again, so a draw of 0.03 that finds no lover ends with a wanderer. The
  // level was raised before this call, so 19 is the last one that counts as early.
  if (fate < (w.ints[key::journeylv] < early_journeys ? 0.8f : 0.1f)) {
    road::wanderer(w, luck);
  } else {
    road::encounter(w, luck);
  }
}

}  // namespace

int journeytime(simulation& w, int lv) {
  double days = 30;
  // Each level adds 5 percent to the last: 30 days at level 0, 31.5 at level 1, 33.075 at level 2,
  // cut to whole days at the end. Growth stops at level 170.
  for (int n = std::min(lv, last_longer_journey); n > 0; --n) days *= 1.05;
  const int_key travel = key::skill[skill::travel];
  // At 99 about a hundredth of the days remains; a higher skill would bring the factor to zero or
  // below.
  if (w.ints[travel] > highest_skill) w.ints.set(travel, highest_skill);
  return static_cast<int>(days * (1 - 0.01 * w.ints[travel]));
}

void cjourney(simulation& w) {
  const int travelled = w.ints.add(key::journey, 1);
  if (travelled < journeytime(w, w.ints[key::journeylv])) return;
  w.ints.add(key::journeylv, 1);
  w.ints.set(key::journey, 0);
  end_journey(w);
}

bool may_travel_by_hand(const simulation& w) {
  return w.column.free_to_act() && !w.flags[key::ge] && !w.player.lifespan_spent();
}

}  // namespace annals
