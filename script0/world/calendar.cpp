/*
 * Moves the date on by one day and applies what hangs on it: nightly and monthly recovery, the
 * reopened visit, the birthday and the end of the lifespan. The month turns before the birthday is
 * checked, so a birthday on the first is seen.
 */
#include "world/calendar.h"

#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// How long it takes to rest from no power at all up to the threshold.
constexpr float longest_rest_days = 2400;

bool is_today(const simulation& w, int month, int day) {
  return w.ints[key::month] == month && w.ints[key::day] == day;
}

void recover_overnight(simulation& w) {
  const float threshold = w.column.rest_threshold();
  if (w.player.atk() >= threshold) return;
  // At least 1, or a low threshold would give nothing: 3000 / 2400 gives 1 a night, and so would
  // 300 / 2400.
  w.player.set_atk(w.player.atk() + std::max(1, static_cast<int>(threshold / longest_rest_days)));
}

void begin_month(simulation& w) {
  const int month = w.ints.add(key::month, 1);
  w.ints.set(key::day, 1);
  w.column.switchvisit(w.mydo() != phase::held);
  if (month > months_in_a_year) {
    w.ints.set(key::month, 1);
    w.ints.add(key::year, 1);
  }

  const int full = w.player.atkmax();
  if (w.player.atk() < full * 0.8f) w.player.set_atk(w.player.atk() + monthly_recovery(full));
}

}  // namespace

bool adddate(simulation& w) {
  const int day = w.ints.add(key::day, 1);
  recover_overnight(w);
  // The month here is still the old one, whose length decides.
  const bool mchange = day > dns::mday[w.ints[key::month]];
  if (mchange) begin_month(w);

  if (is_players_birthday(w)) w.player.set_age(w.player.age() + 1);
  if (w.player.lifespan_spent()) w.addevent(question::job1dead);
  return mchange;
}

bool is_players_birthday(const simulation& w) {
  return is_today(w, w.ints[key::birm], w.ints[key::bird]);
}

bool is_birthday_of(const simulation& w, const person& p) {
  return is_today(w, p.birthm, p.birthd);
}

}  // namespace annals
