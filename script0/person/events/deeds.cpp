/*
 * Changes the people and the society in place for the rule families; ambush_player and marry write
 * their own record, while slay and lose_memory leave that to the caller.
 */
#include <algorithm>

#include "person/events/events.h"

namespace annals::events {

bool sheltered(const person& p) { return charmed(p) || p.checkrela12(); }

bool holds_dear(const person& p, int other) {
  return p.frs.contains(other) || p.frs1.contains(other);
}

bool twice_bound(const person& p, const society& s) {
  return p.has(flag::predestined) && s.lovers.contains(p.id);
}

void slay(person& victim, const person& killer) {
  victim.dead(killer.id);
  victim.relaen(killer.id);
}

void ambush_player(person& p, society& s) {
  // The player keeps at least 1: power 300 against an attacker of 450 leaves 1, not -150.
  s.set_player_atk(std::max(player_atk(s) - p.atk(), 1));
  s.addens(p.id);
  s.record({event::ambushed_player, p.titled()}, {world, own(p)});
}

void lose_memory(person& p) {
  p.addflag(flag::memory_lost);
  p.blankfrs();
  // Must be read before love is zeroed below; exactly 70 leaves no flag.
  if (p.love() > 70) p.addflag(flag::love_forgotten);
  p.set_love(0);
  p.set_lust(0);
  p.set_ftype(disposition::plain);
  p.ens.clear();
}

void marry(person& p, person& spouse, const entry& news, society& s) {
  p.par = spouse.id;
  spouse.par = p.id;
  p.yang = spouse.yang = false;
  s.record(news, {own(p), own(spouse), world});
  p.wedding();
  spouse.wedding();
}

}  // namespace annals::events
