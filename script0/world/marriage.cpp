/*
 * Plays out the player's wedding and her divorce. wedding goes through the living persons for whom
 * d() holds, leaves out the spouse, and lets each guest give a present, react in some other way or
 * pass unrecorded. divorce lets the spouse refuse or part, then records the answer for the world
 * and the spouse. Both find the spouse by the id under key::par, so it must be set before wedding
 * runs.
 */
#include "world/marriage.h"

#include <optional>

#include "world/simulation.h"

namespace annals {
namespace {

std::optional<entry> apprentice_attends(simulation& w, person& p) {
  const bool wistful = p.love() >= 70 && w.ismale(p.id);
  // The present is tried first: a wistful apprentice who gives one is told of as a giver, and only
  // one who gives nothing shuns the wedding.
  if (const std::optional<gift> present = p.give_to_player(generosity::lavish)) {
    return entry(wistful ? event::wistful_apprentice_wedding_gift : event::apprentice_wedding_gift,
                 p.id, *present);
  }
  if (wistful) return entry(event::apprentice_shunned_player_wedding, p.id);
  return std::nullopt;
}

std::optional<entry> friend_attends(simulation& w, person& p) {
  if (p.love() < 70) return std::nullopt;
  const bool man = w.ismale(p.id);
  // These men bring no present; their sect alone decides how their coming is told.
  if (man && p.lust() >= 50) {
    return p.fami() == sect::wanderers ? entry(event::wanderer_smiled_at_player_wedding, p.id)
                                       : entry(event::admirer_came_to_player_wedding, p.titled());
  }
  const std::optional<gift> present = p.give_to_player(generosity::modest);
  if (!present) return std::nullopt;
  return entry(man ? event::admirer_wedding_gift : event::friend_wedding_gift, p.id, *present);
}

event ask_to_part(simulation& w, person& spouse) {
  const bool loving = spouse.love() >= 50;
  if (loving && spouse.lust() >= 50) {
    spouse.shift_lust(10);
    return event::divorce_refused;
  }

  // The marriage is held on both sides, so both links are cleared together. Both partners also
  // lose their gathered experience.
  w.ints.set(key::par, nobody);
  spouse.par = nobody;
  spouse.set_exp(0);
  w.player.set_exp(0);
  if (loving) return event::divorced_gently;
  // Only a spouse with love below 50 gets this far. Seven times in ten the parting is cold;
  // otherwise lust and love rise afterwards.
  if (w.chance(0.7f)) return event::divorced_coldly;
  spouse.shift_lust(50);
  spouse.shift_love(30);
  return event::divorced_with_regret;
}

}  // namespace

void wedding(simulation& w) {
  for (const person& known : w.persons) {
    if (!w.checklive(known.id) || known.id == w.ints[key::par] || !known.d()) continue;
    person& guest = w.persons[known.id];
    const std::optional<entry> told =
        guest.ma == the_player ? apprentice_attends(w, guest) : friend_attends(w, guest);
    if (told) w.record(*told, {own(guest), world});
  }
}

void divorce(simulation& w) {
  // The days run on while she makes up her mind, and may have ended the marriage for her.
  if (w.canmarry()) return;
  // The spouse is looked up first, because ask_to_part may clear the id this rests on.
  person& spouse = w.persons[w.ints[key::par]];
  w.record({ask_to_part(w, spouse), spouse.id}, {world, own(spouse)});
  w.refreshpbtlove(spouse.id);
}

}  // namespace annals
