/*
 * Reads and changes the player's values in the simulation's key maps, and tells the screen what to
 * redraw. Experience drives her progress: set_exp tries a breakthrough at the realm's threshold,
 * and lvup leads on to advance, ascend or fall_short. Each of those calls set_exp(0) in turn, so
 * set_exp runs inside itself, and the inner call ends there as long as the threshold is above
 * zero. Yang can be spent on chance, lifespan or skill, and the loss of someone close moves her
 * chance or her stage.
 */
#include "world/player.h"

#include <algorithm>

#include "tables/counts.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"
#include "world/spirits.h"

namespace annals {
namespace {

/// How far behind an admirer is left when she ascends, as the record tells it.
enum class distance { one_step = 1, far, out_of_reach };

distance distance_to_heaven(int realm) {
  if (realm >= last_realm) return distance::one_step;
  return realm >= senior_realm ? distance::far : distance::out_of_reach;
}

/// A monk who is above her and loves her may come to comfort her after a failure.
person* find_comforter(simulation& w) {
  return w.find_person([&](const person& p) {
    // The chance is drawn anew for each monk who meets the other conditions, so several such monks
    // make comfort more likely.
    return p.d() && p.fami() == sect::monks && p.level_l() > w.player.level_l() &&
           w.checklive(p.id) && p.love() > 90 && w.chance(0.2f);
  });
}

}  // namespace

// ---- Her values ----

int player_character::age() const { return w_.ints[key::age]; }
int player_character::agedrug() const { return w_.ints[key::agedrug]; }
int player_character::level_l() const { return w_.ints[key::level_l]; }
int player_character::level_s() const { return w_.ints[key::level_s]; }
float player_character::exp() const { return w_.floats[key::exp]; }
int player_character::atk() const { return w_.ints[key::atk]; }
int player_character::lvups() const { return w_.ints[key::lvups]; }
int player_character::yang() const { return w_.ints[key::yang]; }
int player_character::skill_level(skill which) const { return w_.ints[key::skill[which]]; }

int player_character::agemax() const {
  return dns::age[standing()] + years_per_agedrug * agedrug();
}

int player_character::atkmax() const {
  // Ten points of skill add the whole base once more: with a base of 100, skill 5 gives 150. The
  // sword and its soul then multiply that result, and the fraction is cut off at the end.
  float power = (skill_level(skill::power) / 10.0f + 1) * dns::baseatk[standing()];
  if (w_.flags[key::sword]) power *= dns::sword_atk;
  if (w_.flags[key::swordsoul]) power *= dns::swordsoul_atk;
  return static_cast<int>(power);
}

bool player_character::can_be_healed_by(const person& p) const {
  // A healer two realms below her still qualifies; one three below does not.
  return p.fami() == sect::healers && p.level_l() >= level_l() - 2;
}

void player_character::set_age(int years) {
  w_.ints.set(key::age, years);
  w_.screen().changed(shown::age);
}

void player_character::set_agedrug(int pills) {
  w_.ints.set(key::agedrug, std::min(pills, most_pills));
  w_.screen().changed(shown::age);
}

// The level is not redrawn here: until the stage follows, the two may not make a level at all.
void player_character::set_level_l(int realm) {
  w_.ints.set(key::level_l, realm);
  w_.screen().changed(shown::realm);
}

void player_character::set_level_s(int stage) {
  w_.ints.set(key::level_s, stage);
  // The lifespan and the full power both come from the level, so they are redrawn with it.
  for (const shown what : {shown::level, shown::age, shown::atk}) w_.screen().changed(what);
}

void player_character::set_exp(float value) {
  w_.floats.set(key::exp, value);
  // The value is stored before the attempt, so the zero written by lvup is what remains. Anything
  // above the threshold is lost, not carried over.
  if (value >= dns::exp[level_l()]) lvup();
  w_.screen().changed(shown::exp);
}

void player_character::set_atk(int power) {
  w_.ints.set(key::atk, power);
  w_.screen().changed(shown::atk);
}

void player_character::restore_power() { set_atk(std::max(atk(), atkmax())); }

void player_character::weaken_to(int power) { set_atk(std::max(1, power)); }

void player_character::set_lvups(int percent) {
  w_.ints.set(key::lvups, percent);
  w_.screen().changed(shown::lvups);
}

void player_character::set_yang(int amount) {
  w_.ints.set(key::yang, amount);
  w_.screen().changed(shown::yang);
}

void player_character::getlvups() { set_lvups(dns::lvup[standing()]); }

// ---- Breaking through ----

void player_character::lvup() {
  // The chance is in percent: at 30, a roll of 0.29 succeeds and one of 0.31 fails.
  const bool succeeds = w_.roll() * 100 < lvups();
  w_.screen().playse(succeeds ? sound::win : sound::duang);
  if (!succeeds) return fall_short();
  if (standing() >= level{last_realm, dns::peak_stage(last_realm)}) return ascend();
  advance();
}

void player_character::advance() {
  const level reached = dns::renextlv(standing());
  // The level must change first: full power, the experience threshold and the new chance are all
  // read by level. getlvups replaces the chance, so what pills and yang had added is used up.
  set_level_l(reached.realm);
  set_level_s(reached.stage);
  restore_power();
  set_exp(0);
  getlvups();
  w_.addhistory({event::player_broke_through, reached});
  w_.screen().changed(shown::portrait);
  refreshexpspeed(w_);
}

void player_character::ascend() {
  set_level_l(ascended_realm);
  w_.screen().changed(shown::level);
  set_exp(0);
  set_lvups(0);
  w_.addevent(question::gameend);
  w_.addhistory(event::player_ascended);

  for (const person& p : w_.persons) {
    if (!w_.ismale(p.id) || p.love() <= 70 || !w_.checklive(p.id)) continue;
    w_.record({event::left_behind_by_ascension, p.titled(), distance_to_heaven(p.level_l())},
              {own(w_.persons[p.id]), world});
  }
}

void player_character::fall_short() {
  // Taken before the stage can drop below, so that the record names the level she was trying for.
  const level missed = dns::renextlv(standing());
  if (person* monk = find_comforter(w_)) {
    w_.record({event::comforted_by_a_monk, missed, monk->titled()}, {world, own(*monk)});
  } else {
    w_.addhistory({event::player_breakthrough_failed, missed});
  }

  // Failing at the peak of a realm costs her stages but adds 5 to her chance. Failing at a lower
  // stage costs only the experience.
  if (level_s() >= dns::peak_stage(level_l())) {
    set_level_s(dns::failed_peak_stage(level_l()));
    add_lvups(lvups_step);
  }
  set_exp(0);
}

// ---- Spending yang ----

void player_character::spend_yang() {
  w_.screen().playse(sound::win);
  set_yang(yang() - 1);
}

void player_character::useyang_lvup() {
  spend_yang();
  add_lvups(lvups_step);
}

void player_character::useyang_age() {
  spend_yang();
  set_agedrug(agedrug() + 1);
  w_.questions.ondayevent();
}

void player_character::useyang_skill(skill which) {
  // Tested before spending, so a skill at its limit costs no yang.
  if (skill_level(which) >= highest_skill) return w_.showtip(dns::af["lvmax"]);
  spend_yang();
  w_.ints.add(key::skill[which], 1);
  // Each skill feeds a different derived value: the speed of gaining experience, the full power or
  // the length of a journey. Only that one is refreshed.
  switch (which) {
    case skill::drawing: refreshexpspeed(w_); break;
    case skill::power: w_.screen().changed(shown::atk); break;
    case skill::travel: w_.screen().changed(shown::journey); break;
  }
  w_.screen().changed(shown::skills);
}

// ---- Losing those close to her ----

void player_character::reladead(rela role, int id) {
  const float blow = w_.roll();
  if (blow < 0.4f) {
    add_lvups(-10);
    w_.addhistory({event::player_grief_dulled, role, id});
  } else if (blow < 0.7f && level_s() > 0) {
    // At stage 0 there is none to lose, so draws from 0.4 to 0.7 fall through to the last case.
    // There the chance of being steeled is 60 percent instead of 30.
    set_level_s(level_s() - 1);
    w_.addhistory({event::player_grief_cost_a_stage, role, id});
  } else {
    add_lvups(30);
    w_.addhistory({event::player_grief_steeled, role, id});
  }
}

void player_character::relaleave(rela role, int id) {
  add_lvups(-10);
  w_.addhistory({event::player_sorrow_at_leaving, role, id});
}

}  // namespace annals
