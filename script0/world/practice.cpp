/*
 * Plays one day that the player spends with a companion. practise_with marks a birthday and then
 * looks at the phase: a held day goes to day_in_seclusion, while on others the companion's pool,
 * exp1, decides. If it is ready, meditate draws experience from it and moves the feelings; if not,
 * keep_company fills it and counts towards an event. At the end the phase is set anew, unless she
 * is now held.
 */
#include "world/practice.h"

#include <algorithm>

#include "tables/dns.h"
#include "world/calendar.h"
#include "world/companion_events.h"
#include "world/generation.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int most_introductions = 3;
constexpr int days_to_bind_for_life = 36500;

event birthday_of(const simulation& w, const person& p) {
  // The order matters: a captor's birthday is told as such whatever his age or feelings, and love
  // counts only for an adult without the unfeeling flag.
  if (w.mydo() == phase::held) return event::captor_birthday;
  if (!p.adult()) return event::child_birthday;
  if (p.has(flag::unfeeling)) return event::sealed_heart_birthday;
  return p.love() < 50 ? event::companion_birthday : event::dear_companion_birthday;
}

// ---- Held in seclusion ----

void leave_seclusion(simulation& w) {
  w.set_mydo(phase::waiting);
  w.set_act(activity::journey);
}

/// Against a stronger captor, she has one chance in a hundred.
event try_to_slip_away(simulation& w, float luck) {
  if (luck < 0.01f) {
    leave_seclusion(w);
    return event::slipped_away;
  }
  // After the one chance in a hundred, about 49 tries are foiled, 30 cost her all power but 1, and
  // 20 end in pleading.
  if (luck < 0.5f) return event::escape_foiled;
  if (luck < 0.8f) {
    w.player.set_atk(1);
    return event::escape_punished;
  }
  return event::pleaded_in_vain;
}

/// Beating her captor also ends a marriage with him.
void fight_free(simulation& w, person& captor) {
  leave_seclusion(w);
  // The captor's power must be read before it is set to 1 below. With 500 against 300 she keeps
  // 200; with equal strength she keeps 1.
  w.player.weaken_to(w.player.atk() - captor.atk());
  captor.set_atk(1);
  w.record({event::fought_free, captor.titled()}, {world, own(captor)});

  if (w.dissolve_marriage(captor)) w.refreshpbtlove(captor.id);
}

void day_in_seclusion(simulation& w, person& captor) {
  const int days_held = w.ints.add(key::act4, 1);
  const float draw = captor.exp1s();
  captor.set_ftype(disposition::devoted);
  if (w.column.can_draw_today(captor)) {
    captor.lostyang();
    // On a day of drawing the whole draw goes to her and the captor gains no experience, unlike in
    // meditate, where both gain.
    w.player.add_exp(draw);
    captor.set_exp1(captor.exp1() - draw);
  } else {
    captor.set_exp(captor.exp() + captor.exps);
    captor.set_exp1(captor.exp1() + captor.exps);
  }
  // The counter has to pass the limit: if act4day were 30, the trial would come on day 31, and the
  // count then starts again.
  if (days_held <= dns::act4day) return;

  w.ints.set(key::act4, 0);
  const float luck = w.roll();
  if (w.player.atk() >= captor.atk()) return fight_free(w, captor);
  const event outcome = try_to_slip_away(w, luck);
  w.record({outcome, captor.titled()}, {world, own(captor)});
}

// ---- What may come of a day's meditation ----

/// How a newcomer takes to the player, as a record tells it.
enum class manner { forward = 3, bashful = 4, monkish = 5 };

tie tie_of_sibling(const person& p, const person& sibling) {
  // A sibling of the same age counts as the elder.
  const bool younger = sibling.age < p.age;
  if (p.fami() == sect::houses) return younger ? tie::younger_brother : tie::elder_brother;
  return younger ? tie::junior_sect_brother : tie::senior_sect_brother;
}

manner first_impression(simulation& w, person& newcomer) {
  if (newcomer.fami() == sect::monks) {
    newcomer.set_love(0);
    return manner::monkish;
  }
  newcomer.set_love(w.integer(0, 20));
  // Wanderers always arrive without yang and so are always forward. A newcomer of the demonic sect
  // is forward only if yang is already gone.
  if (newcomer.fami() == sect::wanderers) newcomer.yang = false;
  const bool worldly = newcomer.fami() == sect::wanderers || newcomer.fami() == sect::demonic;
  if (!worldly || newcomer.yang) return manner::bashful;
  newcomer.set_ftype(disposition::devoted);
  return manner::forward;
}

bool relative_walks_in(simulation& w, person& p) {
  // A chance of 0.00003 a day is about one in 33,000 days, and it is drawn only for an unmarried
  // plain member with fewer than three introductions who is not her apprentice.
  if (p.cc >= most_introductions || p.ma == the_player || p.par != nobody ||
      p.job != rank::member || !w.chance(3e-5f)) {
    return false;
  }
  ++p.cc;
  // The demonic and beast sects always bring a sworn friend, so tie_of_sibling is not asked about
  // them.
  const bool sworn = w.chance(0.5f) || p.fami() == sect::demonic || p.fami() == sect::beasts;
  person& newcomer =
      sworn ? creatpersonfr(w, p, sex_code::male) : creatpersonb(w, p, sex_code::male);
  const manner met = first_impression(w, newcomer);
  const tie bond = sworn ? tie::sworn_friend : tie_of_sibling(p, newcomer);
  w.record({event::relative_walked_in, p.id, bond, newcomer.id, met},
           {world, own(p), own(newcomer)});
  return true;
}

/// One who follows the heartless way is a step from having to choose.
bool heart_on_the_brink(simulation& w, person& p) {
  if (p.love() != 99 || p.lust() < 40 || !p.has(trait::passionless) || !w.chance(0.01f)) {
    return false;
  }
  w.record({event::heart_on_the_brink, p.id}, {world, own(p)});
  return true;
}

/// A century together binds a lover beyond this life.
void bind_for_life(simulation& w, person& p) {
  // sday grows only on days of meditation, so these are 36,500 days of drawing, not of
  // acquaintance. The set of lovers keeps the bond from being recorded twice.
  if (p.love() != 100 || p.sday < days_to_bind_for_life || w.lovers.contains(p.id)) return;
  w.lovers.insert(p.id);
  w.record({event::bound_for_life, p.id}, {world, own(p)});
}

// ---- Of her own free will ----

void meditate(simulation& w, person& p) {
  // A pool of 8 with a daily draw of 10 gives 8, so the pool does not fall below zero.
  const float drawn = std::min(p.exp1s(), p.exp1());
  w.set_mydo(phase::drawing);
  p.lostyang();
  w.player.add_exp(drawn);
  p.set_exp1(p.exp1() - drawn);
  p.set_exp(p.exp() + drawn);
  count_up(p.sday);
  p.shift_love(p.slove);
  // Daily growth of lust stops once it reaches 60; love has no such stop here.
  if (p.lust() < 60) p.shift_lust(p.slust);

  // At most one of the three happens in a day, because each is tried only if those before it did
  // not.
  if (!relative_walks_in(w, p) && !heart_on_the_brink(w, p)) bind_for_life(w, p);
}

void keep_company(simulation& w, person& p) {
  w.set_mydo(phase::waiting);
  p.set_exp1(p.exp1() + p.exps);
  if (++p.act1 <= p.act1day) return;
  p.act1 = 0;
  act1event(w, p);
}

}  // namespace

void practise_with(simulation& w, person& p) {
  if (is_birthday_of(w, p)) {
    p.shift_love(1);
    w.record({birthday_of(w, p), p.id}, {world, own(p)});
  }
  if (w.mydo() == phase::held) return day_in_seclusion(w, p);

  // A full pool is drawn even when it is less than a day's worth.
  const bool pool_ready = p.exp1() >= p.exp1s() || p.exp1() >= p.exp1max();
  if (pool_ready && w.column.cans(p)) {
    meditate(w, p);
  } else {
    keep_company(w, p);
  }

  // The day's event may have put her in seclusion, and the line below would overwrite that phase.
  if (w.mydo() == phase::held) return;
  w.set_mydo(w.column.can_draw_today(p) ? phase::drawing : phase::waiting);
}

}  // namespace annals
