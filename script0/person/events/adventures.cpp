/*
 * Gives a person a day's craft work or, much more rarely, a chance encounter that brings insight,
 * a gift or new roots. adventures tries the craft first and stops at the first success. An
 * encounter applies its effect and returns the entry to be told, which chance_encounter then
 * records.
 */
#include "person/events/events.h"

namespace annals::events {
namespace {

/// Healers and talisman masters make their own supplies.
bool plies_craft(person& p, society& s) {
  // Grows with the realm: 5e-4 a day at realm 5. At realm 0 the chance is zero, so no pill is
  // picked from an empty range.
  if (!s.chance(p.level_l() * 1e-4f)) return false;
  if (p.fami() == sect::talismans) {
    count_up(p.dans[pill::talisman]);
    s.record({event::drew_a_talisman, p.titled()}, {world, own(p)});
    return true;
  }
  if (p.fami() != sect::healers) return false;
  const int kind = s.pick(p.level_l());
  count_up(p.dans[kind], 4);
  s.record({event::refined_pills, p.titled(), kind}, {world, own(p)});
  return true;
}

// Grade and roots are changed together so that they agree; all former roots are lost.
void regrow_root(person& p, int grade, int root) {
  p.set_linggen(grade);
  p.lgs = {};
  p.lgs[root] = true;
}

/// Only the poorest of roots is ever transformed.
event root_transforms(person& p, float luck, society& s) {
  const auto awakens = [&](trait talent, event told) {
    regrow_root(p, roots::single_element_grade, s.pick(roots::elements));
    p.addtag(talent);
    return told;
  };
  // Reuses the roll from encounter, which is below 0.01 here. At 0.002 a person gains dao_body;
  // one who has it already fails this test but passes the next and becomes an alchemist; one with
  // both gets a rare root.
  if (luck < 0.003f && !p.has(trait::dao_body)) {
    return awakens(trait::dao_body, event::gained_innate_body);
  }
  if (luck < 0.006f && !p.has(trait::alchemist)) {
    return awakens(trait::alchemist, event::gained_alchemist_gift);
  }
  // Draws from the root kinds that follow the common elements. The 0.01 taken off keeps the upper
  // end below kinds, one past the last index.
  regrow_root(p, roots::best_grade, s.truncated(roots::elements, roots::kinds - 0.01f));
  return event::roots_turned_rare;
}

event insight_of(sect fami) {
  switch (fami) {
    case sect::healers: return event::insight_among_herbs;
    case sect::stargazers: return event::insight_under_stars;
    case sect::swords: return event::insight_at_the_sword;
    case sect::talismans: return event::insight_at_the_brush;
    case sect::monks: return event::insight_at_the_bell;
    case sect::beasts: return event::insight_in_the_wild;
    default: return event::insight_on_the_road;
  }
}

[[gnu::cold]] entry encounter(person& p, society& s) {
  const auto inspired = [&](event told, float feel) {
    p.add_feel(feel);
    return entry(told, p.titled());
  };
  // The kind is fixed by the event, so the entry needs only the index; finds_anything draws the
  // kind too and has to pass the whole gift.
  const auto finds = [&](event told, gift_kind kind, int choices) {
    const gift item{kind, s.pick(choices)};
    p.addgift(item);
    return entry(told, p.titled(), item.index);
  };
  const auto finds_anything = [&](event told) {
    const gift_kind kind{s.pick(gift_kind_count)};
    const gift item{kind, s.pick(grade_count)};
    p.addgift(item);
    return entry(told, p.titled(), item);
  };

  // One roll runs down the ladder, and a rung whose extra condition fails passes it on. At 0.03
  // most people hear a hermit, but a demonic one fails that rung and the next and finds a gem.
  const float luck = s.roll();
  if (luck < 0.01f && p.linggen() == roots::worst_grade) {
    return {root_transforms(p, luck, s), p.titled()};
  }
  if (luck < 0.05f && !p.demonic()) return inspired(event::heard_a_hermit, 10);
  if (luck < 0.1f && !p.demonic()) return finds_anything(event::rewarded_for_kindness);
  if (luck < 0.4f) return finds(event::found_gem, gift_kind::gem, grade_count);
  if (luck < 0.5f) return finds(event::found_material, gift_kind::material, grade_count);
  // The 1 added to the choices makes the pill given by for_realm itself one that can be drawn.
  if (luck < 0.6f) {
    return finds(event::found_pill, gift_kind::pill, pill::for_realm(p.level_l()) + 1);
  }
  if (luck < 0.62f) return finds_anything(event::found_a_hoard);
  if (luck < 0.8f) return inspired(insight_of(p.fami()), 5);
  // Tested ahead of the near-death case, which is left with the rolls from 0.8 up to 0.95.
  if (luck >= 0.95f) return inspired(event::sudden_awakening, 15);
  p.set_atk(1);
  return inspired(event::insight_near_death, 10);
}

bool chance_encounter(person& p, society& s) {
  // Ten times as likely for the fortunate: about once in 3,300 days instead of 33,000.
  if (!s.chance(p.has(trait::fortunate) ? 3e-4f : 3e-5f)) return false;
  s.record(encounter(p, s), {world, own(p)});
  return true;
}

}  // namespace

bool adventures(person& p, society& s) { return plies_craft(p, s) || chance_encounter(p, s); }

}  // namespace annals::events
