/*
 * Runs the lives of the sword soul and the pet, from the making of the sword or the gift of an egg
 * to the daily draw of experience. tend_spirits() passes a day for both whatever the player does,
 * while forge(), hatch() and the two draws are a day of her chosen activity. The shared rules take
 * a spirit_keys, which says under which keys a spirit's state is kept. The two sides meet in the
 * pool: tending fills it, drawing empties it, and the phase decides which of them may act.
 */
#include "world/spirits.h"

#include <algorithm>
#include <ranges>

#include "tables/dns.h"
#include "tables/texts.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int milestone_days = 10000;
// Chances for a single day: one in 3650 and one in 36500, with years of 365 days.
constexpr float once_a_decade = 0.0002739726f, once_a_century = 0.00002739726f;

const spirit_keys sword_soul{.card = activity::sword_soul,
                             .namel = key::swordnamel,
                             .namef = key::swordnamef,
                             .age = key::swordage,
                             .days_to_birthday = key::swordbriday,
                             .days_drawn = key::sword_day,
                             .pool = key::sword_exp1,
                             .speed = key::swordexpspeed,
                             .has_yang = key::sword_yang,
                             .milestone_passed = key::swordev0,
                             .refill = dns::sword_expspeed,
                             .pool_max = dns::sword_exp1max,
                             .yang = dns::sword_yang,
                             .yang_record = {event::spirit_yang_received}};

const spirit_keys pet{.card = activity::pet,
                      .namel = key::petnamel,
                      .namef = key::petnamef,
                      .age = key::petage,
                      .days_to_birthday = key::petbriday,
                      .days_drawn = key::pet_day,
                      .pool = key::pet_exp1,
                      .speed = key::petexpspeed,
                      .has_yang = key::pet_yang,
                      .milestone_passed = key::petev0,
                      .refill = dns::pet_expspeed,
                      .pool_max = dns::pet_exp1max,
                      .yang = dns::pet_yang,
                      .yang_record = {event::spirit_yang_received, spirit::pet}};

bool is_dragon(const simulation& w) { return pet_kind{w.ints[key::pet_type]} == pet_kind::dragon; }

/// From half to one and a half times the usual number of days.
int roughly(simulation& w, int days) { return static_cast<int>(w.between(0.5f, 1.5f) * days); }

// Stores two places in the list of names, not the text. They are rolled separately and may be the
// same.
void roll_name(simulation& w, const spirit_keys& s) {
  w.ints.set(s.namel, w.pick(dns::soulname.size()));
  w.ints.set(s.namef, w.pick(dns::soulname.size()));
}

/// Gives a new spirit its full pool and its yang, and lets the column offer the work on it.
void endow(simulation& w, const spirit_keys& s) {
  w.floats.set(s.pool, s.pool_max);
  w.flags.set(s.has_yang, true);
  w.screen().changed(shown::activity);
}

void bring_insight(simulation& w, event told) {
  w.player.add_lvups(lvups_step);
  w.addhistory(told);
}

// ---- Every day ----

/// Makes it a day older. Returns whether that makes a birthday which the player spends with it.
bool shares_a_birthday(simulation& w, const spirit_keys& s) {
  // The counter runs down from days_in_a_year; the day that takes it from 1 to 0 is the birthday,
  // which restarts it and adds a year. The ageing happens even when she is busy elsewhere and the
  // result is false.
  if (w.ints.add(s.days_to_birthday, -1) > 0) return false;
  w.ints.set(s.days_to_birthday, days_in_a_year);
  w.ints.add(s.age, 1);
  return w.act() == s.card;
}

void refill(simulation& w, const spirit_keys& s) {
  // While she is drawing from this spirit its pool only shrinks. It fills when she waits for it or
  // does something else, and stops at pool_max: with a refill of 5 and a limit of 100, 98 becomes
  // 100.
  if (w.act() == s.card && w.mydo() != phase::waiting) return;
  w.floats.set(s.pool, std::min(w.floats[s.pool] + s.refill, s.pool_max));
}

void tend_pet(simulation& w) {
  if (w.flags[key::pet] && shares_a_birthday(w, pet)) {
    w.addhistory(w.flags[key::petsoul] ? event::pet_birthday : event::young_pet_birthday);
  }
  // petd, set at hatching, counts down the days until the young pet gains its soul. Once petsoul
  // is set the test stops short and the counter rests.
  if (w.flags[key::pet] && !w.flags[key::petsoul] && w.ints.add(key::petd, -1) <= 0) {
    w.flags.set(key::petsoul, true);
    w.ints.set(key::petbday, 0);
    w.column.addswordpetbt(spirit::pet);
    w.addhistory(event::pet_gained_soul);
  }
  if (!w.flags[key::petsoul]) return;

  refill(w, pet);
  // Days since she last turned to the pet; draw_from_pet() sets the count back to 0. Being
  // neglected takes both enough such days and a daily chance of 3 in 10000.
  const int days_alone = w.ints.add(key::petbday, 1);
  if (w.chance(0.0003f) && days_alone >= dns::petbday) w.addhistory(event::pet_neglected);
}

void tend_sword(simulation& w) {
  // The order matters: shares_a_birthday() also ages the sword, so it has to run before the test
  // for a soul, or a sword still being forged would never grow older.
  if (w.flags[key::sword] && shares_a_birthday(w, sword_soul) && w.flags[key::swordsoul]) {
    w.addhistory(event::sword_soul_birthday);
  }
  if (w.flags[key::swordsoul]) refill(w, sword_soul);
}

/// One material of every grade makes the sword.
void make_sword(simulation& w) {
  constexpr auto grades = std::views::iota(0, grade_count);
  const auto in_stock = [&](int grade) { return w.items.count({gift_kind::material, grade}) > 0; };
  // Every grade is checked before any is spent, so an incomplete set costs nothing.
  if (!std::ranges::all_of(grades, in_stock)) return;
  getsword(w);
  for (const int grade : grades) w.items.setr(grade, -1);
  w.addhistory(event::sword_made);
}

// ---- As her activity ----

/// A day of forging or hatching costs a point of experience; with none left she gives up. Returns
/// whether the work is done.
bool toil(simulation& w, int_key days_done, int_key days_needed) {
  // Giving up leaves days_done as it is, so the work can be taken up again where it stopped.
  if (w.player.exp() < 1) {
    w.set_act(activity::journey);
    return false;
  }
  w.player.add_exp(-1);
  // The count includes today: with 100 days needed, the day that raises 99 to 100 finishes the
  // work.
  return w.ints.add(days_done, 1) >= w.ints[days_needed];
}

// Clearing the flag makes this a single gift; only endow() sets it again.
void take_yang(simulation& w, const spirit_keys& s) {
  w.add_player_yang(s.yang);
  w.flags.set(s.has_yang, false);
  w.addhistory(s.yang_record);
  w.refreshpbtyang(s.card);
}

/// The pool refills only while she waits, so one and the same test must end the wait and allow the
/// draw: otherwise a pool that holds exactly one draw would do neither, for ever.
void draw_from(simulation& w, const spirit_keys& s, event milestone) {
  const bool ready = w.floats[s.pool] >= w.floats[s.speed];
  // With a pool of 25 and a speed that stays near 10, two days of drawing leave about 5. The third
  // day only switches to waiting. Once the pool has refilled to the speed, one more day goes on
  // switching back before she draws again.
  if (ready && w.mydo() == phase::drawing) {
    if (w.flags[s.has_yang]) take_yang(w, s);
    w.player.add_exp(w.floats[s.speed]);
    w.floats.add(s.pool, -w.floats[s.speed]);
    w.ints.add(s.days_drawn, 1);
    // days_drawn has just grown and is part of the speed, so the speed is worked out afresh for
    // the next draw, after this one has left the pool.
    refreshexpspeed(w);
  } else {
    w.set_mydo(ready ? phase::drawing : phase::waiting);
  }

  // Reached on the 10001st day of drawing, since the count must exceed the limit; the flag keeps
  // it from being told again.
  if (w.ints[s.days_drawn] > milestone_days && !w.flags[s.milestone_passed]) {
    w.flags.set(s.milestone_passed, true);
    w.addhistory(milestone);
  }
}

}  // namespace

// Any card but the sword soul's yields the pet's keys, so pass only one of the two.
const spirit_keys& keys_of_spirit(int card) { return card == sword_soul.card ? sword_soul : pet; }

void getsword(simulation& w) {
  w.flags.set(key::sword, true);
  w.ints.set(key::act1max, roughly(w, dns::sword_exp));
  w.ints.set(key::act1, 0);
  // With oldsword set, the face and name already stored are kept; the age, the pool and the
  // forging start anew either way.
  if (!w.flags[key::oldsword]) {
    randomsoulface(w);
    roll_name(w, sword_soul);
  }
  w.ints.set(key::swordage, 0);
  w.ints.set(key::swordbriday, days_in_a_year);
  endow(w, sword_soul);
  w.screen().changed(shown::atk);
}

// The birthday counter is left to hatch(), because tend_pet() counts birthdays only once the pet
// is out of the egg.
void getegg(simulation& w) {
  w.flags.set(key::petegg, true);
  w.ints.set(key::act2max, roughly(w, dns::pet_exp));
  if (!w.flags[key::oldpet]) {
    w.ints.set(key::pet_type, w.pick(pet_kind_count));
    randompetface(w);
    roll_name(w, pet);
  }
  w.ints.set(key::petage, 0);
  w.ints.set(key::act2, 0);
  endow(w, pet);
}

bool has_egg_or_pet(const simulation& w) { return w.flags[key::petegg] || w.flags[key::pet]; }
bool can_forge(const simulation& w) { return w.flags[key::sword] && !w.flags[key::swordsoul]; }
bool can_hatch(const simulation& w) { return w.flags[key::petegg] && !w.flags[key::pet]; }

// The sword is made last, so a new one begins to age the next day.
void tend_spirits(simulation& w) {
  tend_pet(w);
  tend_sword(w);
  if (w.act() != activity::pet && w.flags[key::pet] && w.chance(once_a_century)) {
    bring_insight(w, w.flags[key::petsoul] ? event::pet_luck : event::young_pet_luck);
  }
  if (!w.flags[key::sword]) make_sword(w);
}

void forge(simulation& w) {
  // toil() stands first, so the day's experience is charged before anything else is decided.
  if (!toil(w, key::act1, key::act1max) || w.flags[key::swordsoul]) return;
  w.flags.set(key::swordsoul, true);
  w.screen().changed(shown::atk);
  w.column.addswordpetbt(spirit::sword_soul);
  w.set_act(activity::journey);
  w.addhistory(event::sword_soul_forged);
}

void hatch(simulation& w) {
  if (!toil(w, key::act2, key::act2max) || w.flags[key::pet]) return;
  w.flags.set(key::pet, true);
  w.ints.set(key::petd, roughly(w, dns::pet_day));
  w.set_act(activity::journey);
  w.ints.set(key::petbriday, days_in_a_year);
  w.addhistory(event::egg_hatched);
}

void draw_from_sword_soul(simulation& w) {
  draw_from(w, sword_soul, event::sword_soul_milestone);
  // Rolled on days of waiting too, not just when something was drawn.
  if (w.chance(once_a_decade)) bring_insight(w, event::sword_soul_luck);
}

void draw_from_pet(simulation& w) {
  w.ints.set(key::petbday, 0);
  draw_from(w, pet, is_dragon(w) ? event::dragon_milestone : event::phoenix_milestone);
  if (!w.chance(once_a_decade)) return;
  if (!is_dragon(w)) return bring_insight(w, event::phoenix_luck);
  w.player.restore_power();
  w.addhistory(event::dragon_luck);
}

void refreshexpspeed(simulation& w) {
  for (const spirit_keys* s : {&sword_soul, &pet}) {
    if (!w.column.cards().contains(s->card)) continue;
    // Each level of the skill adds 0.05 and every 7300 days of drawing add 1: level 4 and 3650
    // days give 1 + 0.2 + 0.5 = 1.7. A spirit without a card keeps its old speed.
    const float mastery =
        1 + 0.05f * w.player.skill_level(skill::drawing) + w.ints[s->days_drawn] / 7300.0f;
    w.floats.set(s->speed, s->refill * dns::level_speed[w.player.level_l()] * mastery);
  }
  w.screen().changed(shown::draw_speeds);
}

}  // namespace annals
