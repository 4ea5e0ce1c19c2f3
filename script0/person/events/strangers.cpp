#include "person/events/events.h"

namespace annals::events {
namespace {

bool predestined_lover_appears(person& p, society& s) {
  if (!p.has(flag::predestined) || !s.chance(3e-4f)) return false;
  p.set_d(true);
  s.record(p.reunion(), {own(p), world});
  return true;
}

bool hidden_enemy_strikes(person& p, society& s) {
  if (!p.hates_player() || p.atk() <= player_atk(s) || !s.chance(3e-4f)) return false;
  p.set_d(true);
  ambush_player(p, s);
  return true;
}

}  // namespace

/// Nothing happens to those whom the player does not know, until they step into her life.
bool strangers(person& p, society& s) {
  return predestined_lover_appears(p, s) || hidden_enemy_strikes(p, s);
}

}  // namespace annals::events
