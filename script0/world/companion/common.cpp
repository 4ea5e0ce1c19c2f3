/*
 * Picks the day's event when nothing more specific has claimed it. common_moment tries its sources
 * in a fixed order, from a confession or proposal through a windfall, an introduction and an
 * attention to an outing, and stops at the first that happens. The ladders go through
 * moment::climb, which writes the records for rows with a telling; rows without one call tell or
 * tell_with themselves.
 */
#include "world/companion/moment.h"
#include "world/companion_events.h"
#include "world/generation.h"
#include "world/spirits.h"

namespace annals::companion {
namespace {

using enum event;

// Casts the pick straight to gift_kind, so the outcome depends on which two enumerators come
// first.
gift_kind gem_or_material(moment& m) { return gift_kind{m.w.pick(2)}; }

// ---- Declarations ----

bool declares_devotion(moment& m) {
  // Love must exceed 90 here, while proposes, through on_the_brink, already accepts 90 itself.
  if (!undeclared_man(m) || m.p.love() <= 90 || m.p.ma == the_player || !m.w.chance(0.1f)) {
    return false;
  }
  devote(m);
  m.tell(companion_devoted);
  return true;
}

bool proposes(moment& m) {
  if (!m.w.canmarry() || !m.p.canmarry() || !on_the_brink(m) || m.p.has(flag::never_proposes) ||
      !m.w.chance(0.01f)) {
    return false;
  }
  // The proposal is queued as a question and moves no love here, but returning true still ends the
  // day's event.
  m.w.addevent({question::event146, m.p.titled(), companion_proposal});
  return true;
}

// ---- What follows the fortunate ----

bool she_has_no_pet(const moment& m) { return !has_egg_or_pet(m.w); }
void find_egg(moment& m) { getegg(m.w); }
void find_material(moment& m) { m.give({gift_kind::material, m.w.pick(grade_count)}); }
void find_gem(moment& m) { m.give({gift_kind::gem, m.w.pick(grade_count)}); }
void find_pill(moment& m) { m.give({gift_kind::pill, m.w.pick(pill::root_washing + 1)}); }
void find_manual(moment& m) { m.p.set_atkbuff(m.p.atkbuff() + 0.01f); }

constexpr rung windfalls[] = {
    {0.05f, lucky_egg, she_has_no_pet, find_egg},
    {0.05f, lucky_material, find_material},
    {0.10f, lucky_gem, find_gem},
    {0.15f, lucky_pill, find_pill},
    {0.20f, lucky_manual, find_manual},
};

// ---- The attentions of the fond ----

bool alchemist(const moment& m) { return m.p.has(trait::alchemist); }
void refine_a_pill(moment& m) { m.give({gift_kind::pill, pill::for_realm(m.p.level_l())}); }
void win_a_prize(moment& m) { m.give({gift_kind{m.w.pick(gift_kind_count)}, m.p.level_l()}); }
void win_a_lot(moment& m) { m.give({gem_or_material(m), m.p.level_l()}); }

std::optional<gift> keepsake(const person& p) {
  return p.getgift(p.love() > 80 ? generosity::lavish : generosity::modest);
}
bool has_a_keepsake(const moment& m) { return keepsake(m.p).has_value(); }

/// The companion's stock only says what is at hand; it does not run down.
void give_a_keepsake(moment& m) {
  // An empty keepsake would make value() throw; has_a_keepsake rules that out as the condition of
  // the same row. The item is taken before love grows, so a rise from 79.5 to 80.5 does not turn
  // it lavish.
  const gift item = keepsake(m.p).value();
  addeventlove(m.w, m.p);
  // Not m.give, because this row has no telling and nothing would record m.line; tell names the
  // item instead.
  m.w.addgift(item);
  m.tell(companion_gave_a_gift, item);
}

constexpr rung attentions[] = {
    {0.05f, alchemist_gave_a_pill, alchemist, refine_a_pill},
    {0.10f, watched_the_sunset},
    {0.15f, won_a_prize_for_player, win_a_prize},
    {0.20f, has_a_keepsake, give_a_keepsake},
    {0.25f, bid_at_an_auction, win_a_lot},
};

// ---- Outings ----

int lurking_enemy(const moment& m) {
  // en0 takes precedence whatever the sect, whereas monks among ens are passed over.
  if (m.w.checklive(m.p.en0)) return m.p.en0;
  for (const int id : m.p.ens) {
    if (m.w.checklive(id) && m.w.persons.peek(id).fami() != sect::monks) return id;
  }
  return nobody;
}
bool stalked(const moment& m) { return grown_man(m) && lurking_enemy(m) != nobody; }

void ambush(moment& m) {
  // The condition stalked has just found an enemy, so the id is not nobody here.
  person& enemy = m.w.persons[lurking_enemy(m)];
  randomaddlove(m.w, m.p, 0, 30);
  m.p.lostyang();
  m.tell_with(enemy, ambushed_by_companions_enemy, enemy.titled());
}

void loot_the_ruin(moment& m) { m.give({gem_or_material(m), m.w.player.level_l()}); }

int living_sworn_sibling(const moment& m) {
  for (const int id : m.p.frs1) {
    if (m.w.checklive(id)) return id;
  }
  return nobody;
}
bool has_sworn_sibling(const moment& m) { return living_sworn_sibling(m) != nobody; }

// Both gain love, each within the usual range of their own sect. Setting d also keeps the sibling
// from being picked as unmet by a later introduction.
void meet_sworn_sibling(moment& m) {
  person& sibling = m.w.persons[living_sworn_sibling(m)];
  addeventlove(m.w, m.p);
  sibling.set_d(true);
  addeventlove(m.w, sibling);
  m.tell_with(sibling, met_sworn_sibling, sibling.titled());
}

/// Belongs to a sect that is a school, rather than a clan, a house or the demonic path.
bool schooled(const moment& m) { return m.p.fami() <= sect::monks; }
bool overstrained(const moment& m) { return schooled(m) && grown_man(m); }
bool may_teach(const moment& m) { return m.p.fami() < sect::monks; }

void steady_his_qi(moment& m) {
  m.tell(steadied_companions_qi);
  randomaddlove(m.w, m.p, 0, 30);
  m.p.lostyang();
}

void tour_the_sect(moment& m) {
  m.tell(toured_the_sect);
  addeventlove(m.w, m.p);
}

void take_a_disciple(moment& m) {
  person& child = creatperson(m.w, {.sex = m.w.random_sex(), .fami = m.p.fami()});
  make_child(m.w, child, 50, 80);
  // The tie is kept on both sides, ma on the child and apps on the companion, so the two lines
  // belong together.
  child.ma = m.p.id;
  m.p.apps.insert(child.id);
  addeventlove(m.w, m.p);
  m.tell_with(child, companion_took_a_disciple, child.id);
}

// The last row takes any draw without a condition, so this ladder always yields something. A draw
// of 0.605 brings a disciple, or shared tea where may_teach fails.
constexpr rung outings[] = {
    {0.01f, stalked, ambush},
    {0.05f, explored_a_ruin, loot_the_ruin},
    {0.15f, shared_an_umbrella, grown_man},
    {0.20f, went_fishing},
    {0.25f, has_sworn_sibling, meet_sworn_sibling},
    {0.30f, browsed_a_night_market},
    {0.31f, overstrained, steady_his_qi},
    {0.40f, hunted_a_marsh_fiend},
    {0.45f, schooled, tour_the_sect},
    {0.50f, climbed_for_the_sunrise},
    {0.55f, schooled, tour_the_sect},
    {0.60f, climbed_for_the_sunrise},
    {0.61f, may_teach, take_a_disciple},
    {0.70f, shared_tea},
    {0.80f, debated_the_way},
    {0.85f, floated_river_lanterns},
    {0.90f, planted_a_tree},
    {any_draw, got_lost_together},
};

}  // namespace

void common_moment(moment& m) {
  if (grown_man(m) && (declares_devotion(m) || proposes(m))) return;
  if (m.p.has(trait::fortunate) && m.climb(windfalls, m.w.roll())) return;

  // Each introduction makes the next rarer, and the obsessed keep her to themselves.
  const float warmth = m.w.roll();
  // With cc at 0 the bound is 0.1; with cc at 4 it is 0.02.
  const bool sociable = warmth < 0.1f / static_cast<float>(m.p.cc + 1) && !m.p.has(flag::obsessed);
  if (sociable && introduction(m)) return;
  // The same draw serves again: if an introduction fails at 0.04, the first attentions are still
  // within reach. From 0.25 up none applies, and the outing gets a fresh roll.
  if (m.p.love() > 60 && m.climb(attentions, warmth)) return;
  m.climb(outings, m.w.roll());
}

}  // namespace annals::companion
