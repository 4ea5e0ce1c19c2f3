/*
 * Decides what happens at the end of a journey. encounter walks the table from the top with a
 * single luck value and runs the first row whose bound lies above it and whose test passes. The
 * last row has no special test and a bound of 2, so any smaller luck meets with something.
 */
#include "world/encounters/road.h"

#include <algorithm>

#include "world/simulation.h"

namespace annals::road {
namespace {

void treasure(simulation& w) {
  const int realm = w.player.level_l();
  // integer leaves out its upper bound. At realm 0 it gives -1, 0 or 1, and the clamp makes that
  // grade 0, 0 or 1.
  const int grade = std::clamp(w.integer(realm - 1, realm + 2), 0, grade_count - 1);
  const bool gem = w.chance(0.5f);
  w.addgift({gem ? gift_kind::gem : gift_kind::material, grade});
  w.addhistory({gem ? event::gem_found : event::material_found, grade});
}

void mirage(simulation& w) {
  w.player.set_exp(1);
  w.addhistory({event::lost_in_a_mirage});
}

void injury(simulation& w) {
  w.player.weaken_to(w.player.atk() / 2);
  w.addhistory({event::hurt_on_the_road});
}

// The event is a template argument so that the function still fits the plain pointer in a row.
template <event What>
void insight(simulation& w) {
  w.player.add_lvups(lvups_step);
  w.addhistory({What});
}

template <event What>
void memory(simulation& w) {
  w.addhistory({What});
}

bool always(const simulation&) { return true; }
bool renowned(const simulation& w) { return w.player.skill_level(skill::drawing) >= 60; }
bool unmarried(const simulation& w) { return w.canmarry(); }
bool has_sword_soul(const simulation& w) { return w.flags[key::swordsoul]; }
bool has_pet_soul(const simulation& w) { return w.flags[key::petsoul]; }

/// A row whose test fails leaves its share to the next.
struct row {
  // An upper bound, not a share, so the rows must stay in ascending order. Luck of 0.65 means a
  // rescue, but in a world that is not crowded it falls to the injury at 0.75.
  float below;
  void (*happen)(simulation&);
  bool (*possible)(const simulation&) = always;
};

constexpr float any_luck = 2;

constexpr row encounters[] = {
    {0.30f, treasure},
    {0.31f, great_offer, renowned},
    {0.50f, chance_meeting},
    {0.51f, pair_at_an_inn},
    {0.52f, love_at_first_sight},
    {0.60f, mirage},
    {0.70f, rescue, crowded},
    {0.75f, injury},
    {0.80f, insight<event::insight_at_a_waterfall>},
    {0.81f, suitor, unmarried},
    {0.85f, fellow_traveller, crowded},
    {0.86f, insight<event::insight_from_a_stele>},
    {0.88f, lost_thing},
    {0.89f, hurt_beast},
    {0.98f, admirer},
    {0.99f, foundling},
    {any_luck, memory<event::travelled_with_sword_soul>, has_sword_soul},
    {any_luck, memory<event::travelled_with_pet>, has_pet_soul},
    {any_luck, shared_meditation},
};

}  // namespace

void encounter(simulation& w, float luck) {
  for (const row& next : encounters) {
    if (luck < next.below && next.possible(w)) return next.happen(w);
  }
}

bool crowded(const simulation& w) { return w.persons.size() > 100; }

person* passer_by(simulation& w) {
  // The null that comes back for someone dead or away must be handled by the caller; no second
  // draw is made.
  const int id = w.integer(0, w.persons.size() - 1);
  return w.checklive(id) ? &w.persons[id] : nullptr;
}

// Truncating gives 1 to 9, which skips the first entry, her own sect.
sect foreign_sect(simulation& w) { return all_sects[w.truncated(1, 9.99f)]; }

float feeling(simulation& w, int least, int most) {
  return static_cast<float>(w.integer(least, most + 1));
}

}  // namespace annals::road
