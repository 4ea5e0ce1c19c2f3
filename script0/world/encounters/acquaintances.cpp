/*
 * Creates or picks the people she meets on the road and writes down how it went. An encounter
 * draws somebody from the world or makes a new person, sets or shifts that person's love, and
 * records the event, as a rule both in the chronicle and in the other's own history. passer_by may
 * return null, so the encounters that use it fall back on stranger. hurt_beast sends its beast
 * away at once, and foundling ends in a question.
 */
#include <algorithm>

#include "world/encounters/road.h"
#include "world/generation.h"
#include "world/simulation.h"

namespace annals::road {
namespace {

/// A meeting as the chronicle tells it, and as the one who was met does.
struct telling {
  // Both halves are drawn together as one row, so the two accounts cannot tell of different
  // meetings.
  event in_chronicle, in_own;
};

constexpr telling meetings[] = {
    {event::met_on_the_road, event::met_on_the_road_own},
    {event::met_at_an_inn, event::met_at_an_inn_own},
    {event::met_in_a_storm, event::met_in_a_storm_own},
    {event::met_at_a_market, event::met_at_a_market_own},
};
constexpr telling rescues[] = {
    {event::saved_from_a_beast, event::saved_from_a_beast_own},
    {event::freed_from_a_trap, event::freed_from_a_trap_own},
    {event::cured_of_snakebite, event::cured_of_snakebite_own},
    {event::debt_paid, event::debt_paid_own},
};
constexpr route routes[] = {route::desert, route::river, route::pass, route::sea};

/// One of four, of which the last is the rare one.
template <class T>
T one_of(simulation& w, const T (&choices)[4]) {
  // A roll of 0.65 is not below 0.3 or 0.6 but is below 0.9, so it takes choices[2]. The shares
  // are 30, 30, 30 and 10 percent.
  const float draw = w.roll();
  return choices[draw < 0.3f ? 0 : draw < 0.6f ? 1 : draw < 0.9f ? 2 : 3];
}

void tell(simulation& w, telling told, person& p, auto named) {
  w.addhistory({told.in_chronicle, named});
  p.addhistory({told.in_own});
}

person& stranger(simulation& w, sect fami, int levelmin = 0) {
  person& p = creatpersonf(w, fami, levelmin, std::nullopt, true);
  p.set_ftype(disposition::plain);
  return p;
}

/// The luckier the day, the greater the wanderer. There is room for only one at the very top.
person& new_wanderer(simulation& w, float luck, sex_code sex) {
  int realm = randomlevel(w);
  if (luck < 0.6f) realm = std::min(realm, top_member_realm);
  if (luck >= 0.9f) realm += 2;
  // With luck of 0.95, a drawn realm two below last_realm is raised to it. If the wanderers
  // already have a leader, the newcomer drops to realm 0 instead, so that no second leader is
  // made.
  if (realm >= last_realm) realm = w.flags[key::has_leader[sect::wanderers]] ? 0 : last_realm;
  const rank job = realm == last_realm ? rank::leader : plain_rank(realm);

  person& p = creatpersonwithm(w, {.sex = sex, .job = job, .realm = realm});
  p.set_ftype(w.chance(0.3f) ? disposition::plain : disposition::devoted);
  // This can overrule the draw above: someone three or more realms beyond her is made plain nine
  // times in ten.
  if (realm >= w.player.level_l() + 3 && w.chance(0.9f)) p.set_ftype(disposition::plain);
  return p;
}

}  // namespace

void wanderer(simulation& w, float luck) {
  const sex_code sex = w.random_sex();
  person& p = new_wanderer(w, luck, sex);
  if (luck < 0.6f) {
    p.set_love(feeling(w, 20, 29));
    tell(w, {event::wanderer_shared_a_fire, event::wanderer_shared_a_fire_own}, p, p.id);
  } else if (luck < 0.7f && sex == sex_code::male) {
    // A woman met with luck from 0.6 up to 0.7 fails the test of this branch and passes by in the
    // next one.
    p.set_love(feeling(w, 40, 59));
    p.set_ftype(disposition::devoted);
    tell(w, {event::wanderer_tagged_along, event::wanderer_tagged_along_own}, p, p.id);
  } else if (luck < 0.9f) {
    p.set_love(feeling(w, 0, 19));
    tell(w, {event::wanderer_passed_by, event::wanderer_passed_by_own}, p, p.id);
  } else {
    p.set_love(feeling(w, 0, 19));
    tell(w, {event::senior_wanderer_met, event::senior_wanderer_met_own}, p, p.id);
  }
}

void chance_meeting(simulation& w) {
  person& p = stranger(w, foreign_sect(w));
  p.set_love(feeling(w, 0, 4));
  tell(w, one_of(w, meetings), p, p.titled());
}

void pair_at_an_inn(simulation& w) {
  const sect fami = foreign_sect(w);
  person& first = stranger(w, fami);
  // `first` is still used after this call, so adding a person must not move those already stored.
  person& second = stranger(w, fami);
  first.set_love(feeling(w, 20, 29));
  second.set_love(feeling(w, 0, 4));
  w.addhistory({event::pair_met_at_an_inn, fami, first.id, second.id});
  w.record({event::met_on_the_road_own}, {own(first), own(second)});
}

void rescue(simulation& w) {
  person* p = passer_by(w);
  if (p) {
    p->shift_love(10);
    // Whoever held her for an enemy gives that up once rescued.
    p->ens.erase(the_player);
  } else {
    p = &stranger(w, w.pick_from(all_sects));
    p->set_love(feeling(w, 0, 79));
  }
  p->set_d(true);
  tell(w, one_of(w, rescues), *p, p->titled());
}

void fellow_traveller(simulation& w) {
  person* p = passer_by(w);
  // A passer-by who hates her is left alone, and a stranger comes instead, with her own realm as
  // the least he or she may have.
  if (p && !p->hates_player()) {
    p->shift_love(5);
  } else {
    p = &stranger(w, w.pick_from(all_sects), w.player.level_l());
    p->set_love(feeling(w, 0, 49));
  }
  p->set_d(true);
  const route taken = one_of(w, routes);
  w.addhistory({event::travelled_together, taken, p->titled()});
  p->addhistory({event::travelled_together_own, taken});
}

void lost_thing(simulation& w) {
  person* p = passer_by(w);
  // A passer-by whose love has reached 50, or whose d is not set, is passed over for a stranger.
  if (p && p->love() < 50 && p->d()) {
    p->shift_love(10);
  } else {
    p = &stranger(w, foreign_sect(w));
    p->set_love(feeling(w, 10, 59));
  }
  w.record({event::lost_thing_returned, p->titled()}, {world, own(*p)});
}

/// It goes away to learn a human shape, and comes back decades later to thank her.
void hurt_beast(simulation& w) {
  const sex_code sex = w.random_sex(0.5f);
  const int kind = w.pick(beast_count);
  person& p = creatperson(w, {.d = false, .sex = sex, .fami = sect::beasts, .stype = kind});
  // From now on day_of_the_living hands the beast to its leaveevent and leaves it out of the lists
  // of those present.
  p.set_leave(true);
  p.set_love(feeling(w, 70, 99));
  w.leaveevent(absence::rescued_beast, p);
  w.addhistory({event::player_saved_a_beast, kind});
  p.addhistory({event::player_saved_a_beast_own, kind});
}

void foundling(simulation& w) {
  person& child = creatperson(w, {.sex = w.random_sex()});
  // Found on the road, his heart follows his love alone.
  child.set_ftype(disposition::fond);
  make_child(w, child, 0, 90);
  w.addevent({question::event60, child.id});
}

}  // namespace annals::road
