/*
 * Changes and queries the links between people. Love is kept on both sides, in frs of the one who
 * loves and refrs of the one who is loved, so the two sets have to change together. Enmity in ens
 * runs one way unless setenemy is used, and it ends love in the same direction. Writing through
 * the mutable population also marks the other person as changed.
 */
#include <vector>

#include "person/society.h"

namespace annals {
namespace {

/// The relatives who are there to help.
std::vector<relative> living_relatives(const person& p, society& s) {
  std::vector<relative> all{{p.ma, kincode::master},
                            {p.fa, kincode::father},
                            {p.mo, kincode::mother},
                            {p.par, kincode::spouse}};
  for (const int child : p.cds) all.push_back({child, kincode::child});
  for (const int apprentice : p.apps) all.push_back({apprentice, kincode::apprentice});
  // Ids outside the population fail this test too, so empty links need no check of their own
  // above.
  std::erase_if(all, [&s](relative r) { return !s.checklive0(r.id); });
  return all;
}

/// Only two grown people can be sweethearts.
bool may_court(const person& p, int other, const society& s) {
  return other >= 0 && other != p.id && p.adult() && s.persons[other].adult();
}

}  // namespace

std::optional<relative> person::checkrela12() const {
  // The order of the list decides who comes: master, father, mother, spouse, then children and
  // apprentices.
  for (const relative r : living_relatives(*this, home_)) {
    if (home_.persons.peek(r.id).has(trait::rescuer)) return r;
  }
  return std::nullopt;
}

std::optional<relative> person::getrela() const {
  const std::vector<relative> all = living_relatives(*this, home_);
  // An empty list must stop here, because pick_from would still read index 0.
  if (all.empty()) return std::nullopt;
  return home_.pick_from(all);
}

void person::blankfrs() {
  for (const int sweetheart : frs) {
    if (home_.persons.contains(sweetheart)) home_.persons[sweetheart].refrs.erase(id);
  }
  frs.clear();
}

void person::defriend(int other) {
  frs.erase(other);
  if (other >= 0) home_.persons[other].refrs.erase(id);
}

void person::setfriends(int other) {
  if (!may_court(*this, other, home_) || home_.sex(other) == home_.sex(id)) return;
  if (has(flag::unfeeling) || ens.contains(other)) return;
  frs.insert(other);
  home_.persons[other].refrs.insert(id);
}

void person::setfriends0(int other) {
  if (!may_court(*this, other, home_) || ens.contains(other)) return;
  blankfrs();
  setfriends(other);
}

bool person::loves_only_player() const {
  return love() >= 70 && !has(trait::fickle) && home_.ismale(id);
}

void person::fallin(int other) {
  if (!may_court(*this, other, home_) || fami_ == sect::monks || loves_only_player()) return;
  if (home_.checkrela(id, other, society::kinship::blood)) return;
  // One draw serves both branches. At 0.03 a fickle person adds a sweetheart, while one who is
  // neither fickle nor faithful swaps the old for the new; at 0.1 only the fickle one acts.
  // Without a sweetheart the draw does not matter.
  const float whim = home_.roll();
  if (frs.empty() || (has(trait::fickle) && whim < 0.2f)) {
    setfriends(other);
  } else if (whim < 0.05f && !has(trait::faithful)) {
    setfriends0(other);
  }
}

void person::swear_kinship(person& other) {
  frs1.insert(other.id);
  other.frs1.insert(id);
}

void person::addens(int other) {
  if (other == id || other == nobody) return;
  if (other == the_player) {
    if (has(flag::predestined) || home_.lovers.contains(id) || par == the_player) return;
    ftype_ = disposition::plain;
  } else if (home_.persons.peek(other).has(trait::beloved)) {
    return;
  }
  defriend(other);
  frs1.erase(other);
  ens.insert(other);
}

void person::setenemy(int other) {
  if (other < 0 || other == id) return;
  // Each side applies its own exemptions in addens, so the enmity may end up held by only one of
  // them.
  addens(other);
  home_.persons[other].addens(id);
}

void person::relaen(int other) {
  if (other != the_player && !home_.persons.contains(other)) return;
  // A link to nobody matches neither branch. The player is no member of the population, so her
  // enmity goes through the society, which also turns her lovers.
  const auto turn_against = [&](int kin) {
    if (home_.persons.contains(kin)) {
      home_.persons[kin].addens(other);
    } else if (kin == the_player && other != the_player) {
      home_.addens(other);
    }
  };
  for (const int kin : {ma, fa, mo, par}) turn_against(kin);
  for (const int child : cds) turn_against(child);
  for (const int apprentice : apps) turn_against(apprentice);
}

bool person::canmarry() const {
  if (!adult() || fami_ == sect::wanderers || fami_ == sect::monks) return false;
  if (par == the_player || has(trait::passionless)) return false;
  return !home_.persons.contains(par) || !home_.persons.peek(par).live();
}

}  // namespace annals
