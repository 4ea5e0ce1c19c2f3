/*
 * Sends people away for a number of days and plays out what happened when they return.
 * society::leaveevent draws the length and the outcome at departure and stores them in evtime and
 * evnum; person::leaveevent counts the days down and then runs the function for that outcome. The
 * other person in the story, be it captor, patient or rescuer, is carried in par0, which has to be
 * set before the return because the outcome functions read it.
 */
#include "person/society.h"

namespace annals {
namespace {

// Overwrites both fields, so an absence already being counted down is replaced.
void send_away(person& p, int days, event outcome) {
  p.evtime = days;
  p.evnum = outcome;
}

/// What `carer` is to `patient`.
kincode kinship_of(const person& carer, const person& patient) {
  // The first match wins, so a parent who is also the patient's master is told of as a parent.
  // Whoever fits none of the four counts as a sweetheart.
  if (patient.mo == carer.id) return kincode::mother;
  if (patient.fa == carer.id) return kincode::father;
  if (patient.ma == carer.id) return kincode::master;
  return patient.par == carer.id ? kincode::spouse : kincode::sweetheart;
}

// Serves both the cure and the failure. evnum still holds the outcome here, so it doubles as the
// event to be told.
void returns_to_patient(person& p, society& s) {
  person& patient = s.persons[p.par0];
  if (p.evnum == event::cured_by_relative) patient.tags.erase(trait::wounded);
  s.record({p.evnum, patient.titled(), kinship_of(p, patient), p.id},
           {own(patient), own(p), world});
  p.par0 = nobody;
}

void escapes(person& p, society& s) {
  p.add_feel(-50);
  s.record({event::escaped_captivity, p.titled()}, {own(p), world});
}

/// Somebody of the captive's sect who finds the hiding place.
person* finder_of(const person& captive, society& s) {
  return s.find_person([&](const person& p) {
    // The dice come last and are thrown only for those who already qualify. Ten fellows who
    // qualify give about a 65% chance that one of them is the finder (1 - 0.9^10). The captor may
    // belong to the same sect and must not be chosen.
    return p.id != captive.par0 && p.id != captive.id && p.fami() == captive.fami() &&
           s.checklive(p.id) && s.chance(0.1f);
  });
}

void is_freed(person& p, society& s) {
  person* finder = finder_of(p, s);
  if (!finder) return;
  p.add_feel(10);
  s.record({event::freed_by_a_fellow, finder->titled(), p.id}, {own(p), world, own(*finder)});
}

void returns_with_a_child(person& p, society& s) {
  if (s.ismale(p.id) || !s.persons.contains(p.par0)) return;
  person& child = s.creatperson(
      {.sex = s.random_sex(), .fami = p.fami(), .stype = p.type, .faid = p.id, .moid = p.par0});
  child.make_newborn(p.namel);
  if (s.chance(0.1f)) child.addtag(trait::demon_blood);
  child.mo = p.id;
  p.par0 = nobody;
  p.cds.insert(child.id);
  s.record({event::returned_with_a_child, p.titled(), child.id}, {own(p), world});
  // The record above goes to the parent and the world, so the child's own history needs an entry
  // of its own.
  child.addhistory({event::born_own, p.fami()});
}

void exposes_captor(person& p, society& s) {
  person* finder = finder_of(p, s);
  if (!finder) return;
  if (!s.checklive(p.par0)) {
    return s.record({event::dead_captor_exposed, finder->titled(), p.par0, p.id},
                    {own(p), world, own(*finder)});
  }
  person& captor = s.persons[p.par0];
  // addtag recomputes the captor's figures, so a captor new to these arts learns twice as fast
  // from here on.
  captor.addtag(trait::demonic_arts);
  s.record({event::captor_exposed, finder->titled(), captor.id, p.id},
           {own(captor), own(p), world, own(*finder)});
  captor.turn_demonic();
  p.par0 = nobody;
}

void thanks_player(person& beast, society& s) {
  // While d() is false, daily_event gives the beast only the events for strangers; this opens the
  // full round to it.
  beast.set_d(true);
  beast.yang = true;
  s.record({event::beast_came_to_thank_player, beast.type, beast.id}, {own(beast), world});
}

void thanks_rescuer(person& beast, society& s) {
  if (!s.persons.contains(beast.par0)) return;
  person& rescuer = s.persons[beast.par0];
  // The bond is formed before anyone looks whether the rescuer is there. The news then differs for
  // a rescuer who is present, one who lives but is elsewhere, and one who is dead.
  if (s.sex(beast.id) == s.sex(rescuer.id)) {
    beast.swear_kinship(rescuer);
  } else {
    beast.setfriends(rescuer.id);
  }
  beast.par0 = nobody;

  const auto telling = [&](event type) {
    return entry(type, beast.type, beast.id, rescuer.titled());
  };
  if (rescuer.present()) {
    return s.record(telling(event::beast_came_to_thank), {own(rescuer), own(beast), world});
  }
  beast.add_feel(-10);
  s.record(telling(rescuer.live() ? event::beast_found_nobody : event::beast_came_too_late),
           {own(beast), world});
}

// society::leaveevent never draws this outcome. par0 is cleared last because the record needs the
// captor twice.
void outlives_captor(person& p, society& s) {
  p.add_feel(-50);
  p.evnum = no_outcome;
  s.record({event::freed_by_captors_death, p.titled(), p.par0},
           {own(p), own(s.persons[p.par0]), world});
  p.par0 = nobody;
}

}  // namespace

void society::leaveevent(absence why, person& p) {
  const auto many_years = [this] { return integer(3600, 72000); };
  switch (why) {
    case absence::carried_off: {
      // One roll settles both questions. At 0.05 a woman returns with a child, while a man of
      // member rank is freed by a fellow. At 0.25 a member of either sex is freed, and anyone of
      // another rank escapes alone.
      const float fate = roll();
      if (fate < 0.1f && !ismale(p.id)) {
        return send_away(p, integer(3650, 36500), event::returned_with_a_child);
      }
      const bool found = fate < 0.4f && p.job == rank::member;
      return send_away(p, many_years(),
                       found ? event::freed_by_a_fellow : event::escaped_captivity);
    }
    case absence::hidden_away: return send_away(p, many_years(), event::captor_exposed);
    case absence::seeking_a_cure: {
      // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open.
      // With both draws inside the call, the same seed could give different stories under
      // different compilers.
      const int days = many_years();
      return send_away(
          p, days, chance(0.5f) ? event::cured_by_relative : event::relative_returned_without_cure);
    }
    case absence::rescued_beast:
    case absence::grateful_beast:
      // Has to come before the age is set, since that is worked out from the evtime stored here.
      send_away(p, integer(18000, 36500),
                why == absence::rescued_beast ? event::beast_came_to_thank_player
                                              : event::beast_came_to_thank);
      // Nobody ages while away, so the beast is given the age at which it will return.
      p.age = p.evtime / days_in_a_year + 10;
  }
}

void person::leaveevent() {
  // The countdown moves only if both a time and an outcome are set. An evtime of 3 goes to 2, then
  // 1, and the third call brings the person back. It then rests at 0, so later calls stop at the
  // first test.
  if (evtime < 1 || static_cast<int>(evnum) < 1 || --evtime > 0) return;
  // The absence ends even where its outcome comes to nothing.
  set_leave(false);
  switch (evnum) {
    case event::cured_by_relative:
    case event::relative_returned_without_cure: return returns_to_patient(*this, home_);
    case event::escaped_captivity: return escapes(*this, home_);
    case event::freed_by_a_fellow: return is_freed(*this, home_);
    case event::returned_with_a_child: return returns_with_a_child(*this, home_);
    case event::captor_exposed: return exposes_captor(*this, home_);
    case event::beast_came_to_thank_player: return thanks_player(*this, home_);
    case event::beast_came_to_thank: return thanks_rescuer(*this, home_);
    case event::freed_by_captors_death: return outlives_captor(*this, home_);
    default: return;
  }
}

}  // namespace annals
