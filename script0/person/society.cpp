/*
 * Answers how people stand to each other and to the player, and spreads her enmities and records.
 * Kinship is found by collecting each person's ancestors and looking for a common id. Lookups use
 * const access, and mutable access is taken just where a person changes, since it marks the record
 * for saving.
 */
#include "person/society.h"

#include <algorithm>
#include <vector>

namespace annals {
namespace {

/// Appends the known ancestors. Only a parent who is older is followed further, so that damaged
/// links cannot lead in a circle.
void getpe(const population& persons, const person& child, std::vector<int>& line) {
  for (const int parent : {child.fa, child.mo}) {
    if (parent == nobody) continue;
    line.push_back(parent);
    // Ages must rise strictly along the line, which ends the recursion: from a child of 20, a
    // parent of 45 is followed, but one of 20 is only listed.
    if (parent >= 0 && persons[parent].age > child.age) getpe(persons, persons[parent], line);
  }
}

std::vector<int> bloodline(const population& persons, const person& p) {
  std::vector<int> line{p.id};
  getpe(persons, p, line);
  return line;
}

}  // namespace

void society::record(const entry& what, std::initializer_list<target> targets) {
  for (const target to : targets) {
    if (to.owner) {
      to.owner->addhistory(what);
    } else {
      addhistory(what);
    }
  }
}

bool society::checklive0(int id) {
  return persons.contains(id) && !persons.peek(id).has(trait::demon_twin) && checklive(id);
}

bool society::checkfac(int a, int b) const { return persons[a].demonic() == persons[b].demonic(); }

bool society::checken(int a, int b) const {
  if (a < 0 || b < 0 || a == b) return false;
  const person &p = persons[a], &q = persons[b];
  return p.en0 == b || q.en0 == a || p.ens.contains(b) || q.ens.contains(a);
}

bool society::checkrela(int a, int b, kinship degree) const {
  if (a == b) return true;
  const person &p = persons[a], &q = persons[b];
  if (degree >= kinship::lineage && (p.ma == b || q.ma == a)) return true;
  if (degree >= kinship::marriage && (p.par == b || q.par == a)) return true;
  // Each line starts with the person's own id, so a parent and child match as well as siblings.
  // Persons 3 and 4 with the same father 7 meet at 7.
  const std::vector<int> one = bloodline(persons, p), other = bloodline(persons, q);
  return std::ranges::find_first_of(one, other) != one.end();
}

bool society::canmarry() const {
  const int spouse = ints[key::par];
  return spouse == nobody || (persons.contains(spouse) && !persons[spouse].live());
}

bool society::dissolve_marriage(person& captor) {
  // Her side is cleared on its own, even when the captor does not count her as spouse and the
  // result is false.
  if (ints[key::par] == captor.id) ints.set(key::par, nobody);
  if (captor.par != the_player) return false;
  captor.par = nobody;
  record({event::marriage_dissolved, captor.id}, {own(captor), world});
  return true;
}

void society::addens(int id) {
  ens.insert(id);
  for (const int lover : lovers) {
    if (checklive(lover)) persons[lover].addens(id);
  }
  // The walk reads without marking; only those who really turn against the enemy are fetched again
  // as mutable.
  for (const person& p : persons) {
    if (p.has(flag::predestined) && p.d() && checklive(p.id)) persons[p.id].addens(id);
  }
}

}  // namespace annals
