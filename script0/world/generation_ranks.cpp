/*
 * Settles how high a newcomer stands and which rank goes with it, and corrects sects and ranks
 * that do not fit. Offices are counted in the simulation's flags and integers, which retjob
 * updates as it hands one out, so call it once per person actually made.
 */
#include <algorithm>

#include "tables/dns.h"
#include "world/generation.h"
#include "world/offices.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// How far above or below the player a newcomer stands.
struct realm_gap {
  float below;
  int offset;
};
constexpr realm_gap realm_gaps[] = {
    {0.01f, +6}, {0.02f, -6}, {0.04f, +5}, {0.06f, -5}, {0.1f, +4}, {0.14f, -4},
    {0.22f, +3}, {0.3f, -3},  {0.4f, +2},  {0.5f, -2},  {0.6f, +1}, {0.7f, -1},
};

}  // namespace

int randomlevel(simulation& w) {
  const float draw = w.roll();
  const auto gap = std::ranges::upper_bound(realm_gaps, draw, {}, &realm_gap::below);
  const int offset = gap == std::end(realm_gaps) ? 0 : gap->offset;
  return std::clamp(w.player.level_l() + offset, 0, last_realm);
}

bool elder_seat_free(const simulation& w, sect fami) {
  return w.ints[key::elder_count[fami]] < dns::jobmax[fami];
}

rank retjob(simulation& w, int realm, sect fami) {
  // House heads are booked in roll_subtype instead.
  if (fami == sect::houses) return plain_rank(realm);
  if (realm == last_realm) {
    if (has_rank(fami, rank::paragon) && !w.flags[key::has_paragon[fami]] && w.chance(0.3f)) {
      w.flags.set(key::has_paragon[fami], true);
      return rank::paragon;
    }
    if (!w.flags[key::has_leader[fami]]) {
      w.flags.set(key::has_leader[fami], true);
      return rank::leader;
    }
  }
  // The last realm also gets here when it was given neither higher office.
  if (realm >= elder_realm && elder_seat_free(w, fami)) {
    w.ints.add(key::elder_count[fami], 1);
    return rank::elder;
  }
  return plain_rank(realm);
}

void checksafefami(person& p) {
  if (p.job < rank::member) p.job = rank::member;
  if (p.fami() > sect::houses && p.fami() != sect::demonic) p.set_fami(sect::demonic);
  if (p.fami() < sect::wanderers) p.set_fami(sect::wanderers);
  // Checked last, since the sect may just have changed.
  if (!has_rank(p.fami(), p.job)) p.job = rank::senior;
}

}  // namespace annals
