/*
 * Decides what those who love or desire the player do on a given day. While the player is held, a
 * rescue is the one thing tried; otherwise men may propose or let desire drive them to force, and
 * after that anyone fond enough may call. Steps are tried in turn until one returns true, which
 * tells daily_event that the day is used up. The phase in mydo and the person in act carry the
 * situation from one day to the next.
 */
#include <optional>

#include "person/events/events.h"

namespace annals::events {
namespace {

// The captor is passed in because set_act puts the rescuer in the captor's place. Leaving
// phase::held lets admirers offer its other events again.
[[gnu::cold]] void frees_player(person& p, person& captor, society& s) {
  s.set_act(p.id);
  p.force_star();
  s.refreshstarperson(p.id);
  s.set_mydo(phase::waiting);
  captor.shift_lust(-10);
  s.dissolve_marriage(captor);
  s.refreshpbtlove(captor.id);
}

/// Whoever loves her may challenge the one who keeps her in seclusion.
bool attempts_rescue(person& p, society& s) {
  // daily_event turns back the person named by act before admirers is reached, so nobody fights
  // themselves here.
  if (p.love() < 80 || s.act() < 0 || !s.chance(0.003f)) return false;
  person& captor = s.persons[s.act()];
  // The enmity stays whether the rescue succeeds or fails.
  p.setenemy(captor.id);
  // A tie goes to the rescuer.
  const bool wins = p.atk() >= captor.atk();
  if (wins) {
    p.overpower(captor);
  } else {
    captor.overpower(p);
  }
  s.record({wins ? event::rescue_succeeded : event::rescue_failed, p.titled(), captor.titled()},
           {own(p), own(captor), world});
  if (wins) frees_player(p, captor, s);
  return true;
}

/// How the person would propose today, if at all.
std::optional<event> manner_of_proposal(const person& p) {
  const float love = p.love();
  if (love >= 60 && love < 80) return event::shy_proposal;
  if (love <= 80 || p.par != nobody) return std::nullopt;
  if (p.has(flag::obsessed)) return event::desperate_proposal;
  if (p.ftype() >= disposition::fond) return event::earnest_proposal;
  return std::nullopt;
}

bool proposes(person& p, society& s) {
  const std::optional<event> manner = manner_of_proposal(p);
  // Chance is drawn last, only for pairs who could marry. At 3e-5 a day that is about once in
  // 33,000 days.
  if (!manner || !s.canmarry() || !p.canmarry() || !s.chance(3e-5f)) return false;
  s.addevent({question::event146, p.titled(), *manner});
  return true;
}

[[gnu::cold]] void holds_player(person& p, event told, society& s) {
  // From here on admirers offers attempts_rescue and nothing else, until the phase changes.
  s.set_mydo(phase::held);
  s.set_act(p.id);
  s.addpbt(p);
  s.set_player_atk(1);
  p.set_ftype(disposition::devoted);
  p.addflag(flag::hunted);
  s.record({told, p.titled()}, {world, own(p)});
}

bool player_is_with_a_man(const society& s) { return s.act() >= 0 && s.ismale(s.act()); }

bool takes_player_from_companion(person& p, society& s) {
  if (!player_is_with_a_man(s) || p.atk() <= player_atk(s)) return false;
  if (!s.chance(3e-4f) || !p.adult()) return false;
  holds_player(p, event::player_held, s);
  return true;
}

/// A healer needs no great power for it.
bool healer_takes_player(person& p, society& s) {
  // One realm below the figure in ints is enough: against 4, a healer of realm 3 may act.
  if (p.fami() != sect::healers || p.level_l() < s.ints[key::level_l] - 1) return false;
  if (!s.chance(3e-5f) || !p.adult()) return false;
  holds_player(p, event::player_held_by_healer, s);
  p.set_onstar(true);
  return true;
}

bool attacks_companion(person& p, society& s) {
  if (!player_is_with_a_man(s) || !s.chance(3e-4f) || !p.adult()) return false;
  person& rival = s.persons[s.act()];
  if (p.atk() <= rival.atk() || !rival.adult()) return false;
  p.overpower(rival);
  p.setenemy(rival.id);
  // One victory in ten is deadly, unless the rival is sheltered.
  const bool kills = s.chance(0.1f) && !sheltered(rival);
  if (kills) p.addflag(flag::hunted);
  s.record({kills ? event::companion_slain_by_rival : event::companion_beaten_by_rival, p.titled(),
            rival.titled()},
           {world, own(p), own(rival)});
  // Comes after the record, so the news is made up while the rival still lives.
  if (kills) slay(rival, p);
  return true;
}

bool longing_boils_over(person& p, society& s) {
  return p.lust() > 90 && (takes_player_from_companion(p, s) || healer_takes_player(p, s) ||
                           attacks_companion(p, s));
}

/// Her enemies never love her this much.
bool thinks_of_player(person& p, society& s) {
  return p.love() > 70 && s.chance(3e-4f) && calls_on_player(p, s);
}

}  // namespace

/// What those who care for the player do about it.
bool admirers(person& p, society& s) {
  // The later steps ask for at least this much love or lust, so everyone else is turned away
  // before any dice are thrown.
  if (p.love() < 60 && p.lust() <= 90) return false;
  if (s.mydo() == phase::held) return attempts_rescue(p, s);
  if (s.ismale(p.id) && (proposes(p, s) || longing_boils_over(p, s))) return true;
  return thinks_of_player(p, s);
}

}  // namespace annals::events
