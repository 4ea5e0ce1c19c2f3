/*
 * Brings in those who lose their hearts to her. great_offer, love_at_first_sight and suitor create
 * a new person each time, while admirer and shared_meditation first try known_bachelor and turn to
 * new_bachelor when it returns null. Feelings and disposition are settled before the outcome is
 * told, which is either a record in the histories or a question left with addevent.
 */
#include <algorithm>

#include "world/companion_events.h"
#include "world/encounters/road.h"
#include "world/generation.h"
#include "world/simulation.h"

namespace annals::road {
namespace {

/// The kind of monk whose heart opens as readily as a layman's.
constexpr int worldly_monk = 2;

/// A foreign sect, with `instead` standing in for the monks.
sect lay_sect(simulation& w, sect instead) {
  const sect fami = foreign_sect(w);
  return fami == sect::monks ? instead : fami;
}

/// In a crowded world, half of the time: a passer-by, if that is a grown and unmarried man.
person* known_bachelor(simulation& w) {
  // The chance is drawn first, and passer_by makes its own draw only if the world is crowded too.
  // Null is the usual answer, so callers need a substitute.
  if (!w.chance(0.5f) || !crowded(w)) return nullptr;
  person* p = passer_by(w);
  return p && w.grown_man(*p) && p->par == nobody ? p : nullptr;
}

person& new_bachelor(simulation& w) {
  return creatpersonf(w, foreign_sect(w), 0, sex_code::male, false);
}

/// A suitor takes whichever office of his realm is free; at the very top, where none is, a mere
/// beginner comes instead.
person_order suitors_standing(simulation& w, sect fami, int realm) {
  if (realm < last_realm) {
    const bool elder = realm == elder_realm && elder_seat_free(w, fami);
    return {.fami = fami, .job = elder ? rank::elder : plain_rank(realm), .realm = realm};
  }
  // At last_realm the sword sect's paragon seat, if empty, is offered three times in ten.
  // Otherwise the leader's seat is tried, and if that is taken the order names the sect alone.
  if (fami == sect::swords && !w.flags[key::has_paragon[fami]] && w.chance(0.3f)) {
    return {.fami = fami, .job = rank::paragon, .realm = last_realm};
  }
  if (w.flags[key::has_leader[fami]]) return {.fami = fami};
  return {.fami = fami, .job = rank::leader, .realm = last_realm};
}

/// A woman who longs for him in vain, and is no match for the player.
person& charm_caster(simulation& w, const person& p) {
  const int realm = w.player.level_l();
  for (const int id : p.refrs) {
    // The first match in the order of refrs is taken: alive and present, absent from his own frs,
    // and of a realm no higher than the player's.
    if (w.checklive(id) && !p.frs.contains(id) && w.persons.peek(id).level_l() <= realm) {
      return w.persons[id];
    }
  }
  // The new caster stands one realm below the player, but never below 0: for a player at realm 0
  // the clamp turns -1 into 0.
  return creatpersonwithm(w, {.sex = sex_code::female,
                              .fami = lay_sect(w, sect::demonic),
                              .realm = std::clamp(realm - 1, 0, top_member_realm)});
}

void swept_into_meditation(simulation& w, person& p) {
  earn_gratitude(w, p, 20, 84);
  w.addhistory({event::swept_into_meditation, p.titled()});
  p.addhistory({event::swept_into_meditation_own});
  p.lostyang();
}

void saved_from_a_charm(simulation& w, person& p) {
  person& caster = charm_caster(w, p);
  caster.setfriends(p.id);
  p.addens(caster.id);
  earn_gratitude(w, p, 20, 84);
  w.record({event::saved_from_a_love_charm, caster.titled(), p.titled()},
           {world, own(p), own(caster)});
  p.lostyang();
}

}  // namespace

void great_offer(simulation& w) {
  const sect fami = w.chance(0.5f) ? sect::demonic : sect::houses;
  person& p = creatperson(w, {.fami = fami, .job = rank::senior, .realm = elder_realm, .stype = 0});
  p.set_ftype(disposition::devoted);
  p.set_love(feeling(w, 0, 49));
  w.addevent({question::event237, p.titled()});
}

void love_at_first_sight(simulation& w) {
  person& p = creatpersonf(w, foreign_sect(w), 0, sex_code::male, true);
  p.set_love(100);
  p.set_lust(feeling(w, 30, 95));
  w.record({event::love_at_first_sight, p.titled()}, {world, own(p)});
}

void suitor(simulation& w) {
  // He is never below her own realm. The draw is capped one short of the top, so he reaches
  // last_realm, and the upper cases of suitors_standing, only when she stands there herself.
  const int realm = std::max(std::min(randomlevel(w), last_realm - 1), w.player.level_l());
  const sect fami = lay_sect(w, sect::houses);
  person& p = creatpersonwithm(w, suitors_standing(w, fami, realm));
  p.set_ftype(disposition::fond);
  p.set_love(feeling(w, 70, 99));
  p.set_lust(feeling(w, 50, 99));
  w.addevent({question::event32, p.titled()});
}

void admirer(simulation& w) {
  person* known = known_bachelor(w);
  person& p = known ? *known : new_bachelor(w);
  p.set_d(true);
  const float draw = w.roll();
  // A draw of 0.1 fails here if he is no stronger than she is. Unless his sect then leads to
  // event75, it ends with the love charm, as draws from 0.2 up to 0.5 do.
  if (draw < 0.2f && p.level_l() > w.player.level_l()) {
    swept_into_meditation(w, p);
  } else if (p.fami() == sect::wanderers || p.fami() == sect::demonic) {
    w.addevent({question::event75, p.titled()});
  } else if (draw >= 0.5f) {
    w.addevent({question::event67, p.titled()});
  } else {
    saved_from_a_charm(w, p);
  }
}

void shared_meditation(simulation& w) {
  person* known = known_bachelor(w);
  if (known) {
    known->shift_love(5);
    known->ens.erase(the_player);
  }
  person& p = known ? *known : new_bachelor(w);
  p.set_d(true);
  const bool holds_back = p.fami() == sect::monks && p.type != worldly_monk;
  p.set_ftype(holds_back ? disposition::plain : disposition::devoted);
  // This adds to the 5 given above to a man already in the world: he gains 25 to 64 in all, or 5
  // to 24 if he holds back.
  p.shift_love(holds_back ? feeling(w, 0, 19) : feeling(w, 20, 59));

  const float draw = w.roll();
  // The shares are 40, 30 and 30 percent. The sea is never drawn here, unlike in fellow_traveller.
  const route taken = draw < 0.4f ? route::desert : draw < 0.7f ? route::river : route::pass;
  w.addhistory({event::meditated_on_the_road, taken, p.titled()});
  p.addhistory({event::meditated_on_the_road_own, taken});
  p.lostyang();
}

}  // namespace annals::road
