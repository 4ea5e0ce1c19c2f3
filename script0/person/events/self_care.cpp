/*
 * Goes through a person's own stores and losses in a fixed order and lets at most one action a day
 * through. Pills, talismans and materials are counted before they are used, so these rules never
 * take what is not there. Letting go of the dead comes last and also needs a small chance.
 */
#include <algorithm>

#include "person/events/events.h"

namespace annals::events {
namespace {

bool falls_out_of_touch(person& p, society& s) {
  if (p.bday != p.bdayl || p.love() >= 100 || p.ma == the_player || p.has(flag::unfeeling)) {
    return false;
  }
  s.addhistory({event::long_out_of_touch, p.titled()});
  return true;
}

bool takes_healing_pill(person& p) {
  if (p.atk() >= p.atkmax || p.dans[pill::healing] < 1) return false;
  --p.dans[pill::healing];
  p.heal();
  p.addhistory({event::took_healing_pill, p.titled()});
  return true;
}

/// The last two are kept back.
bool readies_talisman(person& p) {
  if (p.dans[pill::talisman] < 3 || p.lvupd <= 0) return false;
  --p.dans[pill::talisman];
  p.set_fu(p.fu() + 1);
  return true;
}

bool takes_breakthrough_pill(person& p) {
  const gift dose{gift_kind::pill, pill::for_realm(p.level_l())};
  // At lvups of 90 or more the dose is kept for later.
  if (p.dans[dose.index] < 1 || p.lvups >= 90) return false;
  p.subgift(dose);
  p.set_dan(p.dan() + 1);
  p.addhistory({event::took_breakthrough_pill, p.titled(), dose});
  return true;
}

bool washes_roots(person& p) {
  if (p.dans[pill::root_washing] < 1 || p.linggen() < roots::first_mixed_grade) return false;
  --p.dans[pill::root_washing];
  p.wash();
  // The grade is read after wash(), so the entry shows the result.
  p.addhistory({event::washed_roots, p.titled(), p.linggen()});
  return true;
}

/// It takes one material of every grade.
bool forges_own_weapon(person& p) {
  // With at least one of every material, the decrements below cannot go negative.
  if (p.has(trait::bonded_sword) || std::ranges::any_of(p.rs, [](int n) { return n < 1; })) {
    return false;
  }
  p.addtag(trait::bonded_sword);
  for (int& count : p.rs) --count;
  p.addhistory({event::own_weapon_forged, p.titled()});
  return true;
}

bool has_died(int id, const society& s) {
  // A negative id must not reach the lookup, so its test comes first. The ascended do not count as
  // dead.
  return id >= 0 && !s.persons[id].live() && !s.persons[id].fly;
}

float chance_to_let_go(const person& p) { return p.has(trait::faithful) ? 3e-5f : 3e-4f; }

bool lets_dead_spouse_go(person& p, society& s) {
  if (!has_died(p.par, s) || !s.chance(chance_to_let_go(p))) return false;
  p.defriend(p.par);
  s.record({event::dead_spouse_let_go, p.titled(), p.par}, {own(p), world});
  // Cleared last, because defriend and the record still need the id.
  p.par = nobody;
  return true;
}

bool lets_dead_sweetheart_go(person& p, society& s) {
  // One draw covers the whole list, not one per sweetheart.
  if (p.frs.empty() || !s.chance(chance_to_let_go(p))) return false;
  for (const int sweetheart : p.frs) {
    if (sweetheart == p.par || !has_died(sweetheart, s)) continue;
    // The loop is left after this, since defriend may change the list being walked.
    p.defriend(sweetheart);
    s.record({event::dead_sweetheart_let_go, p.titled(), sweetheart}, {own(p), world});
    return true;
  }
  return false;
}

}  // namespace

/// Using what one owns, and making peace with what one has lost.
bool self_care(person& p, society& s) {
  // Runs ahead of the rules and does not use up the day.
  if (!p.frs.empty() && p.loves_only_player()) p.blankfrs();
  return falls_out_of_touch(p, s) || takes_healing_pill(p) || readies_talisman(p) ||
         takes_breakthrough_pill(p) || washes_roots(p) || forges_own_weapon(p) ||
         lets_dead_spouse_go(p, s) || lets_dead_sweetheart_go(p, s);
}

}  // namespace annals::events
