/*
 * Chains ten small rules about injury, memory, deviation, despair and healing, and stops at the
 * first that returns true. State passes between them through flags and tags: deviating may grow
 * into heart_demon, which may whisper, fade or replace the person, while wounded waits for one of
 * two cures. All ten take their first draw before they look at the person, so how many draws are
 * used does not depend on who is healthy until a rule gets past its own draw.
 */
#include <optional>
#include <utility>

#include "person/events/events.h"

namespace annals::events {
namespace {

// Always returns true, so that a rule can end with it.
[[gnu::cold]] bool tell(event what, person& p, society& s) {
  s.record({what, p.titled()}, {own(p), world});
  return true;
}

/// The higher the realm, the likelier one gets away unhurt.
[[gnu::cold]] bool runs_into_danger(person& p, bool grave, society& s) {
  // At realm 0 the last draw always lets the harm through, at realm 4 once in five.
  if (charmed(p) || !p.adult() || !s.chance(1.0f / (p.level_l() + 1))) return false;
  // Someone already wounded is not crippled again and falls through to the lesser outcomes.
  if (grave && !p.has(trait::wounded)) {
    p.addtag(trait::wounded);
    p.set_atk(1);
    return tell(p.demonic() ? event::demonic_crippled : event::crippled, p, s);
  }
  p.set_atk(1);
  if (s.chance(0.003f) && !twice_bound(p, s)) {
    lose_memory(p);
    return tell(p.demonic() ? event::demonic_lost_memory : event::lost_memory, p, s);
  }
  return tell(p.demonic() ? event::demonic_injured : event::injured, p, s);
}

bool injury(person& p, society& s) {
  // The draw also grades the injury: below 3e-6, which is 3% of the hits, it is grave.
  const float luck = s.roll();
  return luck < 1e-4f && runs_into_danger(p, luck < 3e-6f, s);
}

[[gnu::cold]] bool remembers_player(person& p, society& s) {
  if (!s.ismale(p.id) || s.mydo() == phase::held || p.has(flag::unfeeling)) return false;
  // There are two ways back. Love that has grown to 70 again gains 10, while weaker love is set to
  // 100 and the sweethearts are cleared. Weak love in one already devoted is left alone, and
  // love_forgotten stays set.
  const bool loves_anew = p.love() >= 70;
  if (!loves_anew && p.ftype() == disposition::devoted) return false;
  p.flags.erase(flag::memory_lost);
  p.flags.erase(flag::love_forgotten);
  p.set_love(loves_anew ? p.love() + 10 : 100);
  if (!loves_anew) p.blankfrs();
  p.set_ftype(disposition::devoted);
  return tell(loves_anew ? event::loved_twice : event::memory_returned, p, s);
}

bool lost_love_returns(person& p, society& s) {
  return s.chance(3e-5f) && p.has(flag::love_forgotten) && remembers_player(p, s);
}

/// Those with a lasting wound may heal by themselves.
bool wound_heals(person& p, society& s) {
  if (!s.chance(3e-5f) || !p.has(trait::wounded)) return false;
  p.removetag(trait::wounded);
  return tell(event::wound_healed, p, s);
}

bool qi_deviates(person& p, society& s) {
  if (!s.chance(1e-6f) || p.has(flag::deviating)) return false;
  p.addflag(flag::deviating);
  return tell(event::qi_deviated, p, s);
}

/// A deviation either passes or grows into an inner demon.
bool deviation_turns(person& p, society& s) {
  if (!s.chance(3e-5f) || !p.has(flag::deviating) || p.has(flag::heart_demon)) return false;
  if (s.chance(0.5f) || p.has(trait::rescuer)) {
    p.flags.erase(flag::deviating);
    return tell(event::inner_demon_dispelled, p, s);
  }
  // deviating stays set beside the new flag, which keeps qi_deviates from firing again;
  // faces_demon clears both.
  p.addflag(flag::heart_demon);
  return tell(event::inner_demon_took_root, p, s);
}

bool demon_whispers(person& p, society& s) {
  if (!s.chance(3e-4f) || !p.has(flag::heart_demon)) return false;
  p.add_feel(5);
  return tell(event::inner_demon_whispered, p, s);
}

/// The demon lives on under the person's id, name, face and history.
void twin_takes_over(person& p, society& s) {
  tell(p.demonic() ? event::demonic_twin_took_over : event::twin_took_over, p, s);
  if (!p.demonic()) {
    p.leavec0(nobody);
    p.changejob(nobody);
  }
  p.blankfrs();
  s.lovers.erase(p.id);
  // The twin must be the newest person when replace_with_newest runs, so nobody else may be
  // created in between.
  s.creatperson({.sex = s.sex(p.id), .fami = sect::demonic, .realm = p.level_l()});
  person& twin = s.persons.replace_with_newest(p.id);
  twin.yang = p.yang;
  twin.addtag(trait::demon_twin);
  twin.namel = p.namel;
  twin.namef = p.namef;
  twin.history = std::exchange(p.history, {});
}

[[gnu::cold]] void faces_demon(person& p, float luck, society& s) {
  const bool guided = p.ma == the_player || s.checklive(p.ma);
  const bool immune =
      p.has(trait::fortunate) || p.level_l() >= last_realm || p.fami() == sect::beasts;
  // luck is already below 3e-5 here. Without guide or immunity, the top sixth of that range, from
  // 2.5e-5, ends in the twin; the lowest third fades, and the half between leaves a strength of 1.
  if (!guided && !immune && luck >= 2.5e-5f) return twin_takes_over(p, s);

  p.flags.erase(flag::heart_demon);
  p.flags.erase(flag::deviating);
  if (guided) {
    s.record({event::inner_demon_quelled_by_master, p.titled(), p.ma}, {own(p), world});
  } else if (immune || luck < 1e-5f) {
    tell(event::inner_demon_faded, p, s);
  } else {
    p.set_atk(1);
    tell(event::inner_demon_cut_out, p, s);
  }
}

/// The draw that brings the crisis also decides it.
bool demon_rises(person& p, society& s) {
  const float luck = s.roll();
  if (luck >= 3e-5f || !p.has(flag::heart_demon)) return false;
  faces_demon(p, luck, s);
  return true;
}

/// A century without a breakthrough, and still in the low realms.
bool stagnates(const person& p) { return p.lvuptime >= 100 && p.level_l() < 4; }

bool heir_grows_bitter(person& p, society& s) {
  if (!s.chance(3e-4f) || !stagnates(p) || p.fami() != sect::houses) return false;
  // The tag set below blocks a second time. The married are left to turns_on_spouse.
  if (p.has(trait::embittered) || p.par != nobody) return false;
  p.addtag(trait::embittered);
  const bool despairs = s.chance(0.9f);
  p.add_feel(despairs ? -10 : 100);
  return tell(despairs ? event::despaired_of_progress : event::resolved_to_progress, p, s);
}

/// Some hope to force a breakthrough by cutting their dearest tie. Most die of it as well.
[[gnu::cold]] bool sacrifices_spouse(person& p, society& s) {
  // Either stain bars another sacrifice.
  if (p.has(trait::wife_slayer) || p.has(trait::husband_slayer)) return false;
  if (charmed(p) || p.has(trait::passionless) || !s.checklive(p.par)) return false;
  person& spouse = s.persons[p.par];
  if (charmed(spouse) || spouse.level_l() > p.level_l()) return false;

  const trait stain = s.ismale(p.id) ? trait::wife_slayer : trait::husband_slayer;
  p.addtag(stain);
  const bool works = s.chance(0.3f);
  // In 30% of the cases p attempts the breakthrough and lives on; otherwise p dies as well, after
  // the spouse and with no killer named.
  if (works) {
    p.lvups = 100;
    p.lvup();
  }
  s.record({works ? event::spouse_sacrificed : event::spouse_sacrificed_in_vain, p.titled(), stain,
            spouse.id},
           {own(p), own(spouse), world});
  slay(spouse, p);
  if (!works) p.dead(nobody);
  return true;
}

bool turns_on_spouse(person& p, society& s) {
  return s.chance(3e-4f) && stagnates(p) && sacrifices_spouse(p, s);
}

std::optional<relative> carer_of(const person& p, society& s) {
  const population& all = s.persons;
  // A carer must be alive and still hold the tie from the other side, as a mother does whose cds
  // contains p. When several qualify, the order of these lines decides: mother, father, master,
  // spouse.
  if (s.checklive0(p.mo) && all[p.mo].cds.contains(p.id)) return {{p.mo, kincode::mother}};
  if (s.checklive0(p.fa) && all[p.fa].cds.contains(p.id)) return {{p.fa, kincode::father}};
  if (s.checklive0(p.ma) && all[p.ma].apps.contains(p.id)) return {{p.ma, kincode::master}};
  if (s.checklive0(p.par) && all[p.par].par == p.id) return {{p.par, kincode::spouse}};
  return std::nullopt;
}

[[gnu::cold]] bool is_nursed(person& p, society& s) {
  const std::optional<relative> kin = carer_of(p, s);
  if (!kin) return false;
  person& carer = s.persons[kin->id];
  const auto tell_both = [&](event what) {
    s.record({what, p.titled(), kin->code, carer.id}, {own(p), own(carer), world});
  };
  const float luck = s.roll();
  // A draw from 0.3 to 0.9 makes a carer who is not demonic fail and drop to a strength of 1. A
  // demonic one skips that branch and leaves on a draw from 0.3 to 0.5. Other draws end the day
  // without a record.
  if (luck < 0.3f) {
    p.removetag(trait::wounded);
    tell_both(event::cured_by_relative);
  } else if (luck < 0.9f && !carer.demonic()) {
    carer.set_atk(1);
    tell_both(event::relative_failed_to_cure);
  } else if (luck < 0.5f) {
    // Names the patient before the carer's leaving is handled.
    carer.par0 = p.id;
    tell_both(event::relative_left_for_a_cure);
    s.leaveevent(absence::seeking_a_cure, carer);
    carer.leavec(nobody);
  }
  return true;
}

bool relative_tends_wound(person& p, society& s) {
  return s.chance(3e-5f) && p.has(trait::wounded) && is_nursed(p, s);
}

}  // namespace

/// Wounds of the body and of the mind, and their cures.
bool mishaps(person& p, society& s) {
  return injury(p, s) || lost_love_returns(p, s) || wound_heals(p, s) || qi_deviates(p, s) ||
         deviation_turns(p, s) || demon_whispers(p, s) || demon_rises(p, s) ||
         heir_grows_bitter(p, s) || turns_on_spouse(p, s) || relative_tends_wound(p, s);
}

}  // namespace annals::events
