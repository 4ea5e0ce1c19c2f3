/*
 * Tries three rare turns of family and sect life in a fixed order: a birth, a parting, then a
 * meeting with another apprentice of the same master. A step returns false while it has changed
 * nothing, so the next can be tried, and true once the day is used up. The last two have their
 * odds drawn in family() itself, which keeps their cold functions from being entered daily.
 */
#include "person/events/events.h"

namespace annals::events {
namespace {

/// A child takes the sect and the name of the parent who stands higher.
[[gnu::cold]] void child_is_born(person& p, person& spouse, society& s) {
  const sex_code sex = s.random_sex(0.45f);
  const person& head = s.checklevel(p.id, spouse.id) ? p : spouse;
  person& child = s.creatperson(
      {.sex = sex, .fami = head.fami(), .stype = head.type, .faid = p.id, .moid = spouse.id});
  child.make_newborn(head.namel);
  // Roots come from p, the parent whose day it is, even when the spouse is the head.
  child.set_linggen(p.linggen());
  child.lgs = p.lgs;

  // faid and moid were filled in the order p, spouse; fa and mo are set here by sex. When p is a
  // woman, the spouse becomes fa.
  const person& father = s.ismale(p.id) ? p : spouse;
  const person& mother = s.ismale(p.id) ? spouse : p;
  child.fa = father.id;
  child.mo = mother.id;
  p.cds.insert(child.id);
  spouse.cds.insert(child.id);
  child.addhistory({event::born_own, mother.fami()});
  s.record({event::child_born, p.titled(), spouse.titled(), child.id},
           {own(p), own(spouse), world});
}

bool has_a_child(person& p, society& s) {
  // The odds fall with the realm: 3e-4 a day at realm 0, 1e-4 at realm 2. The draw comes last, so
  // those ruled out earlier use none.
  if (!s.checklive(p.par) || p.cds.size() >= 3 || !s.chance(3e-4f / (p.level_l() + 1))) {
    return false;
  }
  child_is_born(p, s.persons[p.par], s);
  return true;
}

[[gnu::cold]] bool unloved_spouse_parts(person& p, society& s) {
  // The question is whether the spouse loves p, not the reverse.
  if (!s.checklive(p.par) || s.persons.peek(p.par).frs.contains(p.id)) return false;
  person& spouse = s.persons[p.par];
  p.par = spouse.par = nobody;
  p.defriend(spouse.id);
  const bool bitter = spouse.love() < 70 && s.chance(0.3f) && !spouse.has(flag::unfeeling);
  s.record({bitter ? event::couple_parted_bitterly : event::couple_parted, spouse.titled(), p.id},
           {own(spouse), own(p), world});
  return true;
}

bool could_fall_for(const person& p, const person& other, const society& s) {
  if (!p.adult() || !other.adult() || (!p.frs.empty() && !p.has(trait::fickle))) return false;
  return s.sex(p.id) != s.sex(other.id) && p.fami() != sect::monks &&
         !s.checkrela(p.id, other.id, society::kinship::blood);
}

void falls_for_fellow(person& p, person& other, society& s) {
  // Nothing happens to a man whose love is 60 or more, yet the caller still returns true and ends
  // his day.
  if (s.ismale(p.id) && p.love() >= 60) return;
  p.setfriends(other.id);
  // A fellow of equal age counts as senior.
  const bool junior = other.age < p.age;
  const tie brother = junior ? tie::junior_sect_brother : tie::senior_sect_brother;
  const tie sister = junior ? tie::junior_sect_sister : tie::senior_sect_sister;
  s.record({junior ? event::fell_for_junior : event::fell_for_senior, p.titled(),
            s.ismale(other.id) ? brother : sister, other.id},
           {own(p), own(other), world});
}

bool spars_with_fellow(person& p, person& other, society& s) {
  if (!s.checklive(p.ma) || p.demonic() || holds_dear(p, other.id)) return false;
  other.weaken_to(other.atk() - 100);
  const entry bout(event::sparred_with_fellow, p.titled(), other.id);
  // The loser always remembers it; the winner hardly ever.
  if (s.chance(0.01f)) p.addhistory(bout);
  s.record(bout, {own(other), world});
  return true;
}

[[gnu::cold]] bool meets_fellow_apprentice(person& p, society& s) {
  if (p.ma < 0 || p.level_l() >= 5 || p.has(flag::unfeeling)) return false;
  const id_set& fellows = s.persons.peek(p.ma).apps;
  // A list of one leaves nobody else to meet; with more, picking p below just means no event.
  if (fellows.size() < 2) return false;
  const int id = s.pick_from(fellows);
  if (id == p.id || !s.checklive(id) || s.persons.peek(id).fami() != p.fami()) return false;
  person& other = s.persons[id];
  if (!could_fall_for(p, other, s)) return spars_with_fellow(p, other, s);
  falls_for_fellow(p, other, s);
  return true;
}

}  // namespace

bool family(person& p, society& s) {
  return has_a_child(p, s) || (s.chance(3e-4f) && unloved_spouse_parts(p, s)) ||
         (s.chance(3e-4f) && meets_fellow_apprentice(p, s));
}

}  // namespace annals::events
