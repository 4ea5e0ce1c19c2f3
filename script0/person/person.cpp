/*
 * Holds the setters whose changes reach beyond the person, to the player's counters, companion and
 * portraits. Dying and leaving both pass through withdraw, which gives up the star and the place
 * at the player's side.
 */
#include "person/person.h"

#include "person/society.h"
#include "tables/dns.h"
#include "tables/texts.h"

namespace annals {

void person::set_d(bool appeared) {
  d_ = appeared;
  if (appeared && has(flag::predestined)) home_.ints.add(key::prelovers, -1);
}

void person::set_live(bool alive) {
  live_ = alive;
  if (!alive) withdraw();
}

void person::set_leave(bool away) {
  leave_ = away;
  if (away) withdraw();
}

void person::withdraw() {
  set_onstar(false);
  if (home_.act() != id) return;
  home_.set_act(activity::journey);
  // However a captor goes, nobody is left to hold her.
  if (home_.mydo() == phase::held) home_.set_mydo(phase::waiting);
}

void person::set_onstar(bool starred) {
  int& stars = home_.persons.onstarnum;
  // Only a new star can be refused; one already set may be set again at the limit.
  if (starred && !onstar_ && stars >= dns::most_stars) return home_.showtip(dns::af["star10"]);
  // The count moves only on a real change, so withdraw may clear a star that was never given.
  if (starred != onstar_) stars += starred ? 1 : -1;
  onstar_ = starred;
  home_.refreshstarperson(id);
}

void person::set_fami(sect joined) {
  fami_ = joined;
  refresh_portrait();
}

void person::refresh_portrait() const {
  if (onstar_ || par == the_player) home_.refreshpbtface(id);
}

entry person::reunion() const {
  return {has(flag::reborn_twin) ? event::past_life_lover_met : event::predestined_lover_met,
          titled()};
}

void person::addhistory(const entry& what) {
  // One entry goes to two places: the person's own history, and the society's list through what
  // push_back returns.
  home_.saveinfohistory.push_back(history.push_back(id, home_.ints[key::year], what));
}

}  // namespace annals
