/*
 * Moves the world on by one day. addday turns the date first, because adddate reports the change
 * of month that the recovery of strength waits for. Then come the spirits, the birthday and the
 * player's activity, and last a walk through all persons. That walk rebuilds the star count and
 * the two lists of those present, so until it ends they cover just the people already passed.
 */
#include "world/day.h"

#include "tables/texts.h"
#include "world/calendar.h"
#include "world/journey.h"
#include "world/offices.h"
#include "world/practice.h"
#include "world/simulation.h"
#include "world/spirits.h"
#include "world/well_wishers.h"

namespace annals {
namespace {

void spend_the_day(simulation& w) {
  switch (w.act()) {
    case activity::rest: return receive_visitor(w);
    case activity::journey: return cjourney(w);
    case activity::forging: return forge(w);
    case activity::hatching: return hatch(w);
    case activity::sword_soul: return draw_from_sword_soul(w);
    case activity::pet: return draw_from_pet(w);
  }
  // A number that is no activity and not negative is the id of the person she practises with.
  if (w.act() >= 0) practise_with(w, w.persons[w.act()]);
}

void day_of_the_living(simulation& w, person& p, bool mchange) {
  // The star and the office are counted before the test of leave, so someone who is away keeps
  // both, but enters neither list and gets no monthly recovery and no addday.
  if (p.onstar()) ++w.persons.onstarnum;
  if (p.job >= rank::elder) mark_office(w, p);
  if (p.leave()) return p.leaveevent();

  (w.sex(p.id) == sex_code::female ? w.persons4 : w.persons3).push_back(p.id);
  if (mchange && p.atk() < p.atkmax) p.set_atk(p.atk() + monthly_recovery(p.atkmax));
  ++w.person_days;
  p.addday();
}

/// The hot loop. The offices, the stars and the two lists are counted anew on the way. The dead are
/// only looked at, so that they are not saved again.
void everyones_day(simulation& w, bool mchange) {
  vacate_offices(w);
  w.persons.onstarnum = 0;
  w.persons4.clear();
  w.persons3.clear();

  for (const person& p : w.persons) {
    if (p.d()) w.flags.set(key::sect_known[p.fami()], true);
    if (p.live()) day_of_the_living(w, w.persons[p.id], mchange);
  }
  w.persons.forget_replaced();
}

}  // namespace

void addday(simulation& w) {
  const bool mchange = adddate(w);
  if (w.act() < 0 && w.mydo() == phase::held) w.set_mydo(phase::waiting);
  tend_spirits(w);
  if (is_players_birthday(w)) celebrate_birthday(w);
  spend_the_day(w);
  everyones_day(w, mchange);
}

std::string redate(const simulation& w) {
  return platform::cat(dns::af["date0"], w.ints[key::year], dns::af["date1"], w.ints[key::month],
                       dns::af["date2"], w.ints[key::day], dns::af["date3"]);
}

}  // namespace annals
