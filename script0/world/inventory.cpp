/*
 * Keeps the player's pills, gems and materials as counters in the simulation's integer map and
 * turns them into power, breakthrough chance or experience. Changes of stock made here pass
 * through add, which caps the grade, moves the counter and tells the screen. The methods that use
 * an item take one from the stock first and give its effect only if that succeeded.
 */
#include "world/inventory.h"

#include <algorithm>

#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {
namespace {

int_key counter_of(gift item) {
  if (item.kind == gift_kind::gem) return key::g[item.index];
  if (item.kind == gift_kind::material) return key::r[item.index];
  return key::dan[item.index];
}

}  // namespace

int inventory::count(gift item) const { return w_.ints[counter_of(item)]; }

void inventory::add(gift item, int amount) {
  item = within_grades(item);
  w_.ints.add(counter_of(item), amount);
  w_.screen().stock_changed(item);
}

bool inventory::use_up(gift item) {
  if (count(item) <= 0) return false;
  w_.screen().playse(sound::win);
  add(item, -1);
  return true;
}

void inventory::heals() {
  const int power = w_.player.atk(), full = w_.player.atkmax();
  if (power >= full || !use_up({gift_kind::pill, pill::healing})) return;
  // A pill gives back a tenth of the full power, at least 1 and never past the full: at 190 of 200
  // the tenth is 20, but she stops at 200.
  w_.player.set_atk(std::min(full, power + std::max(1, static_cast<int>(full * 0.1f))));
}

void inventory::usedans() {
  const gift elixir{gift_kind::pill, pill::for_realm(w_.player.level_l())};
  // The chance is tested first, so no pill is taken at 100 or more.
  if (w_.player.lvups() < 100 && use_up(elixir)) w_.player.add_lvups(lvups_step);
}

void inventory::usegs(int grade) {
  if (!use_up({gift_kind::gem, grade})) return;
  w_.player.add_exp(gem_worth(grade));
  // A breakthrough can give back the lifespan whose end had stopped the days.
  if (!w_.player.lifespan_spent()) w_.questions.ondayevent();
}

gift within_grades(gift item) {
  if (item.kind != gift_kind::pill) item.index = std::min(item.index, grade_count - 1);
  return item;
}

int gem_worth(int grade) { return dns::exp[grade] / 2; }

}  // namespace annals
