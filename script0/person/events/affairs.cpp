/*
 * Plays two slow stories. In the first, a widowed person sees the late spouse's eyes in someone
 * else, courts them, and may marry them and be left again; in the second, a rescued beast returns
 * after many years. The first is spread over many days, and the flags chasing_likeness and
 * wed_a_likeness remember how far it has come. par goes on naming the dead spouse during the
 * courtship, since the eyes are compared with theirs.
 */
#include "person/events/events.h"

namespace annals::events {
namespace {

// A partner is still named in par but no longer lives. The unfeeling do not count as widowed.
bool widowed(const person& p, const society& s) {
  return p.par >= 0 && !p.has(flag::unfeeling) && !s.checklive1(p.par);
}

bool has_eyes_of(int id, int late, const society& s) {
  return s.personsface[id].eye == s.personsface[late].eye;
}

[[gnu::cold]] bool sees_a_likeness(person& p, society& s) {
  if (!widowed(p, s) || p.love() >= 70) return false;
  person* likeness = s.find_person([&](const person& q) {
    // The likeness has to be of the late spouse's sex, unattached, younger than the widowed one
    // and of no higher realm. Chance is drawn before the search for blood ties, which is thus made
    // only for those who pass everything else.
    if (s.sex(q.id) != s.sex(p.par) || !has_eyes_of(q.id, p.par, s)) return false;
    if (q.level_l() > p.level_l() || !q.adult() || q.age >= p.age) return false;
    return q.par == nobody && !q.demonic() && s.checklive(q.id) && s.chance(0.3f) &&
           !s.checkrela(p.id, q.id, society::kinship::blood);
  });
  if (!likeness) return false;
  p.setfriends0(likeness->id);
  p.addflag(flag::chasing_likeness);
  s.record({s.ismale(p.par) ? event::likeness_of_late_husband : event::likeness_of_late_wife,
            p.titled(), likeness->id, p.par},
           {own(p), own(*likeness), world});
  return true;
}

/// Nobody likes to learn of being loved for another's sake.
void likeness_leaves(person& likeness, person& p, society& s) {
  likeness.defriend(p.id);
  likeness.addens(p.id);
  s.record({s.ismale(likeness.id) ? event::likeness_left_man : event::likeness_left_woman,
            likeness.id, p.titled()},
           {own(p), own(likeness), world});
}

bool spoils_likeness(person& p, person& likeness, society& s) {
  const auto present = p.give(likeness, generosity::lavish);
  // Without a gift nothing has happened, so the likeness may still decide on the same day.
  if (!present) return false;
  likeness.fallin(p.id);
  s.record({event::gift_to_likeness, p.titled(), likeness.id, *present},
           {own(p), own(likeness), world});
  return true;
}

bool likeness_decides(person& p, person& likeness, society& s) {
  if (!likeness.frs.contains(p.id) || likeness.has(flag::unfeeling)) return false;
  // At best nine in ten stay, and only an unattached wanderer whom checkfac accepts.
  const bool stays = !s.chance(0.1f) && s.checkfac(p.id, likeness.id) &&
                     likeness.fami() == sect::wanderers && likeness.par < 0;
  // Leaves before any flag changes, so the same decision can come up again on a later day.
  if (stays && !likeness.canmarry()) return false;
  p.flags.erase(flag::chasing_likeness);
  if (stays) {
    // second_marriage_breaks looks for this flag.
    p.addflag(flag::wed_a_likeness);
    p.add_feel(10);
    likeness.add_feel(10);
    marry(p, likeness, {event::likeness_married, likeness.id, p.titled()}, s);
  } else {
    likeness_leaves(likeness, p, s);
  }
  return true;
}

[[gnu::cold]] bool courts_likeness(person& p, society& s) {
  if (!widowed(p, s) || p.frs.empty()) return false;
  const int id = p.frs[0];
  // The front of frs is taken to be the likeness. If someone with other eyes stands there, the
  // courtship rests.
  if (!s.checklive(id) || !has_eyes_of(id, p.par, s)) return false;
  // A gift is a hundred times as likely to be tried as a decision, so many gifts usually come
  // first.
  return (s.chance(0.003f) && spoils_likeness(p, s.persons[id], s)) ||
         (s.chance(3e-5f) && likeness_decides(p, s.persons[id], s));
}

bool second_marriage_breaks(person& p, society& s) {
  if (!s.chance(3e-5f) || !p.has(flag::wed_a_likeness) || !s.checklive(p.par)) return false;
  person& spouse = s.persons[p.par];
  p.flags.erase(flag::wed_a_likeness);
  // Cleared on both sides, so neither still names the other as partner.
  p.par = spouse.par = nobody;
  likeness_leaves(spouse, p, s);
  return true;
}

/// The beast comes back in human form, decades later.
[[gnu::cold]] bool saves_a_beast(person& p, society& s) {
  const int kind = s.pick(beast_count);
  person& beast =
      s.creatperson({.d = false, .sex = s.random_sex(0.5f), .fami = sect::beasts, .stype = kind});
  beast.set_leave(true);
  // thanks_rescuer finds the rescuer through par0 when the beast returns.
  beast.par0 = p.id;
  s.leaveevent(absence::grateful_beast, beast);
  s.record({event::saved_a_beast, p.titled(), beast.type}, {own(p), world});
  // The record goes to the rescuer and the world, so the beast's history is written separately.
  beast.addhistory({event::saved_a_beast_own, beast.type, p.titled()});
  return true;
}

}  // namespace

/// The rarest stories: a widowed heart that finds a likeness, and a beast's long gratitude.
bool affairs(person& p, society& s) {
  // Chance comes first in the rare stories, so the costly search for a likeness is hardly ever
  // run. second_marriage_breaks draws its own chance.
  return (s.chance(3e-6f) && sees_a_likeness(p, s)) ||
         (p.has(flag::chasing_likeness) && courts_likeness(p, s)) || second_marriage_breaks(p, s) ||
         (p.adult() && s.chance(1e-7f) && saves_a_beast(p, s));
}

}  // namespace annals::events
