/*
 * Tries a person's events for the day in a fixed order and stops at the first that returns true,
 * so earlier ones take precedence.
 */
#include "person/events/events.h"

namespace annals {
namespace {

using namespace events;

bool daily_event(person& p, society& s) {
  if (!p.d()) return strangers(p, s);
  if (self_care(p, s)) return true;
  // The player's current companion gets no event beyond self_care.
  if (s.act() == p.id) return false;
  return admirers(p, s) || feuds(p, s) || adventures(p, s) || hunts(p, s) || mishaps(p, s) ||
         family(p, s) || sweethearts(p, s) || friends(p, s) || affairs(p, s);
}

}  // namespace

void person::commenevent() { daily_event(*this, home_); }

}  // namespace annals
