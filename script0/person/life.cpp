/*
 * Runs a person's day: birthday, practice, a try at a breakthrough when experience is full, then
 * estrangement from the player and chance events. Birthday and breakthrough can each end the life,
 * so addday looks at live_ after both and stops there. lvup leads either to advance, which may
 * open the way to ascension, or to a failure that may bring a deadly tribulation.
 */
#include "person/society.h"
#include "tables/dns.h"

namespace annals {

void person::make_newborn(int family_name) {
  removetag(trait::avenger);
  age = 0;
  yang = true;
  set_level_l(0);
  set_level_s(0);
  namel = family_name;
}

void person::addday() {
  if (!live_) return;
  oc = true;
  if (birthd == home_.ints[key::day] && birthm == home_.ints[key::month]) [[unlikely]] {
    celebrate_birthday();
    if (!live_) return;
  }
  set_exp(exp_ + exps);
  // set_exp cuts the value at this same limit, so the test is met by equality: with a limit of
  // 1000, 990 and a gain of 20 give exactly 1000.
  if (exp_ >= dns::exp[level_l_]) [[unlikely]] {
    lvup();
    if (!live_) return;
  }

  const int companion = home_.act();
  // Whoever spends the day with the player neither drifts away nor meets a chance event.
  if (companion == id) return;
  drift_from_player();
  set_exp1(exp1_ + exps);
  // Her spouse misses her the more while she spends her days with another man.
  if (par == the_player && companion >= 0 && home_.ismale(companion)) shift_lust(5 * slust);
  commenevent();
}

void person::celebrate_birthday() {
  count_up(age);
  count_up(lvuptime);
  if (adult()) refresh_portrait();
  if (age < agemax()) return;
  home_.record({event::died_of_old_age, titled()}, {own(*this), world});
  dead(nobody);
}

void person::drift_from_player() {
  count_up(bday);
  // With the default bdayl of 3600, longing fades from day 360 and love from day 3600. A love of
  // 100 does not fade.
  if (bday >= bdayl / 10) shift_lust(-dlust);
  if (bday >= bdayl && love() < 100) shift_love(-dlove);
}

breakthrough person::lvup() {
  breakthrough result = breakthrough::none;
  if (home_.roll() * 100 < lvups && lvups > 0) {
    result = advance();
    if (result == breakthrough::ascended) return result;
  } else {
    // Only a death returns here. A survivor goes on to the ordinary failure below.
    if (home_.roll() * 100 < lvupd && lvupd >= 1 && !survives_tribulation()) return result;
    home_.record({event::breakthrough_failed, titled(), dns::renextlv(standing())},
                 {own(*this), world});
    if (level_s_ >= dns::peak_stage(level_l_)) set_level_s(dns::failed_peak_stage(level_l_));
  }
  // A spouse who stays behind also comes through here, and so has to gather experience anew. The
  // pill count is not touched; only advance clears it.
  set_exp(0);
  set_feel(0);
  set_fu(0);
  return result;
}

breakthrough person::advance() {
  lvuptime = 0;
  set_dan(0);
  set_feel(0);
  set_fu(0);
  const level next = dns::renextlv(standing());
  if (next.realm > last_realm) return face_heavens_gate();
  set_level_l(next.realm);
  set_level_s(next.stage);
  set_atk(atkmax);
  home_.record({event::broke_through, titled(), next}, {own(*this), world});
  // Has to follow the new realm, which sets the size of the pool.
  set_exp1(exp1max());
  return breakthrough::advanced;
}

/// Past the last realm one ascends; only the player's spouse may choose to stay.
breakthrough person::face_heavens_gate() {
  const bool torn = par == the_player && love() == 100;
  if (torn && home_.chance(0.5f)) {
    home_.record({event::spouse_stayed, titled()}, {own(*this), world});
    return breakthrough::none;
  }
  set_level_l(ascended_realm);
  set_live(false);
  fly = true;
  home_.record({torn ? event::spouse_ascended : event::ascended, titled()}, {own(*this), world});
  // Ascension does not go through dead, so nobody mourns and any office must be handed on here.
  changejob(nobody);
  return breakthrough::ascended;
}

bool person::survives_tribulation() {
  if (has(trait::rescuer)) {
    set_atk(1);
    home_.record({event::survived_tribulation, titled()}, {own(*this), world});
  } else if (const auto rescuer = checkrela12()) {
    home_.record({event::saved_from_tribulation, titled(), rescuer->code, rescuer->id},
                 {world, own(*this)});
  } else {
    set_live(false);
    home_.record({event::died_in_tribulation, titled()}, {own(*this), world});
    dead(nobody);
  }
  return live_;
}

}  // namespace annals
