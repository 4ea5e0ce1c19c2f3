/*
 * Chooses what a person can give away, moves it between stocks, and plays out the guests' part in
 * a wedding. getgift walks the shelves for the given generosity and returns the first thing that
 * can be spared; give and give_to_player then take it from the giver and add it to the other side.
 * Wedding gifts go through give, so a guest with nothing to spare leaves no record.
 */
#include "person/society.h"

namespace annals {
namespace {

/// A run of indices of one stock, which may go upwards or downwards.
struct shelf {
  gift_kind kind;
  // Both ends belong to the run.
  int first, last;
};

constexpr int best_grade = grade_count - 1, last_pill = pill::count - 1;

/// Where a giver looks, in order, by generosity.
constexpr table<table<shelf, 3>, 3> shelves{{
    {{{gift_kind::gem, 0, 4}, {gift_kind::material, 0, 4}, {gift_kind::pill, 0, 5}}},
    {{{gift_kind::gem, 0, best_grade},
      {gift_kind::material, 0, best_grade},
      {gift_kind::pill, 0, last_pill}}},
    {{{gift_kind::material, best_grade, 0},
      {gift_kind::pill, last_pill, 0},
      {gift_kind::gem, best_grade, 0}}},
}};

bool can_spare(const person& p, gift item) {
  switch (item.kind) {
    case gift_kind::gem: return p.gs[item.index] >= 1;
    case gift_kind::material: return p.rs[item.index] >= 2;
    // Materials are given only while one remains behind. The pill at index realm - 1 is held back
    // whatever its count; at realm 0 that index is -1, so no pill is barred.
    default: return p.dans[item.index] >= 1 && item.index != p.level_l() - 1;
  }
}

void brings_wedding_gift(int guest, event told, person& wed, society& s) {
  if (guest == wed.par || !s.checklive0(guest)) return;
  person& giver = s.persons[guest];
  if (const auto present = giver.give(wed, generosity::lavish)) {
    s.record({told, guest, wed.id, *present}, {own(giver), own(wed), world});
  }
}

entry admirer_at_wedding(const person& admirer, const person& wed, society& s) {
  if (admirer.fami() != wed.fami()) {
    return {event::admirer_came_from_afar, admirer.titled(), wed.id};
  }
  // Reached only within one sect: an apprentice who has moved to another counts as a guest from
  // afar.
  if (admirer.ma == wed.id) return {event::apprentice_shunned_wedding, admirer.id, wed.id};
  return {s.chance(0.5f) ? event::admirer_drank_at_wedding : event::admirer_smiled_at_wedding,
          admirer.id, wed.id};
}

}  // namespace

std::optional<gift> person::getgift(generosity lv) const {
  for (const auto [kind, first, last] : shelves[lv]) {
    const int step = first < last ? 1 : -1;
    // The end is one step past last in either direction: 0 to 4 stops at 5, and a downward run to
    // 0 stops at -1.
    for (int index = first; index != last + step; index += step) {
      if (can_spare(*this, {kind, index})) return gift{kind, index};
    }
  }
  return std::nullopt;
}

int& person::stock_of(gift item) {
  switch (item.kind) {
    case gift_kind::gem: return gs[item.index];
    case gift_kind::material: return rs[item.index];
    default: return dans[item.index];
  }
}

// Does not look at the count, so the item must be one that getgift has just found.
void person::subgift(gift item) { --stock_of(item); }

void person::addgift(gift item) { count_up(stock_of(item)); }

std::optional<gift> person::give(person& receiver, generosity lv) {
  const std::optional<gift> present = getgift(lv);
  if (present) {
    subgift(*present);
    receiver.addgift(*present);
  }
  return present;
}

std::optional<gift> person::give_to_player(generosity lv) {
  const std::optional<gift> present = getgift(lv);
  if (present) {
    subgift(*present);
    home_.addgift(*present);
  }
  return present;
}

void person::wedding() {
  // ma need not be the id of a person, and peek needs one. The parents go without this test
  // because brings_wedding_gift checks before it looks anyone up.
  if (ma >= 0) {
    const person& master = home_.persons.peek(ma);
    const bool lovelorn = master.frs.contains(id) && !master.has(flag::unfeeling);
    brings_wedding_gift(ma,
                        lovelorn ? event::lovelorn_master_wedding_gift : event::master_wedding_gift,
                        *this, home_);
  }
  brings_wedding_gift(fa, event::father_wedding_gift, *this, home_);
  brings_wedding_gift(mo, event::mother_wedding_gift, *this, home_);

  for (const int guest : refrs) {
    // The master has had his turn above, even if he is also an admirer.
    if (guest == par || guest == ma || !home_.checklive(guest)) continue;
    person& admirer = home_.persons[guest];
    if (admirer.has(flag::unfeeling)) continue;
    home_.record(admirer_at_wedding(admirer, *this, home_), {own(admirer), own(*this), world});
  }
}

}  // namespace annals
