/*
 * Supplies people who stand in some relation to another: spouses, masters, parents, nemeses and
 * siblings. The usual path builds a person_order, lets retjob book a rank, has creatperson roll
 * the person and then writes the tie by id into both records. Masters and nemeses are first sought
 * among the people already known, and made only when the search finds nobody. The houses are tied
 * by blood, other sects through a master. A new master comes straight from creatperson and gets no
 * master in turn, which keeps the chain short.
 */
#include <algorithm>

#include "world/generation.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int most_apprentices = 9;

sex_code opposite(sex_code sex) {
  return sex == sex_code::male ? sex_code::female : sex_code::male;
}

/// Few are met at the very top.
int rarely_last(simulation& w, int realm) {
  // Nine times in ten the last realm is lowered by one; other realms pass unchanged.
  return realm == last_realm && w.chance(0.9f) ? realm - 1 : realm;
}

// Draws until the house differs, so it needs at least two houses to end.
int another_house(simulation& w, int house) {
  int other = house;
  while (other == house) other = w.pick(house_count);
  return other;
}

/// Has a trait that rules out a marriage.
bool solitary(const person& p) {
  return p.has(trait::passionless) || p.has(trait::wife_slayer) || p.has(trait::husband_slayer) ||
         p.has(trait::demon_twin);
}

bool may_come_married(const person& p) {
  const sect fami = p.fami();
  return fami != sect::wanderers && fami != sect::monks && fami != sect::demonic &&
         p.job <= rank::elder && !solitary(p) && !p.has(trait::embittered);
}

/// Two who were married before the player heard of either.
void join_in_marriage(person& a, person& b) {
  // A marriage is stored on both sides, as friendship and as `par`, and the four writes belong
  // together.
  a.setfriends(b.id);
  b.setfriends(a.id);
  a.par = b.id;
  b.par = a.id;
  a.yang = b.yang = false;
}

void add_spouse(simulation& w, person& p) {
  // For realm 3 this draws 2 to 4. The clamp below lifts the -1 that realm 0 can give, and keeps
  // the spouse at or under top_member_realm.
  const int realm = w.integer(p.level_l() - 1, p.level_l() + 2);
  const int house = p.fami() == sect::houses ? another_house(w, p.type) : any_subtype;
  join_in_marriage(p, creatperson(w, {.sex = opposite(w.sex(p.id)),
                                      .fami = p.fami(),
                                      .realm = std::clamp(realm, 0, top_member_realm),
                                      .stype = house}));
}

/// Beasts and the demonic have no masters, nor has anyone of rank.
void add_master_if_due(simulation& w, person& p) {
  if (p.job == rank::member && p.fami() != sect::beasts && p.fami() != sect::demonic) {
    creatpersonm(w, p, std::nullopt);
  }
}

person& take_apprentice(person& master, person& p) {
  // The tie has two ends, the apprentice's `ma` and the master's `apps`; change them together.
  p.ma = master.id;
  master.apps.insert(p.id);
  return master;
}

/// Makes `parent`, and its spouse if that is a person, the parents of `p`.
person& take_child(simulation& w, person& parent, person& p) {
  // The sex of `parent` decides which of `fa` and `mo` gets its id, and the spouse fills the
  // other. Each parent's `cds` receives the child as well.
  const bool father = w.ismale(parent.id);
  (father ? p.fa : p.mo) = parent.id;
  parent.cds.insert(p.id);
  if (w.persons.contains(parent.par)) {
    (father ? p.mo : p.fa) = parent.par;
    w.persons[parent.par].cds.insert(p.id);
  }
  return parent;
}

/// The better the spirit root, the greater the master.
int masters_realm(simulation& w, const person& p) {
  // Grade 0 has a promise of 1: the master is of the last realm in 50 of 100 cases, of elder_realm
  // in 20 and of senior_realm in 30. Grade 4 has a promise of 0.2, which gives 10, 4 and 86.
  const float promise = 1.0f / static_cast<float>(p.linggen() + 1);
  const float draw = w.roll();
  return draw < 0.5f * promise ? last_realm : draw < 0.7f * promise ? elder_realm : senior_realm;
}

// Even a suitable senior agrees only one time in ten, so a new master may be made although fitting
// ones exist. A master has to be at least 100 years older and have room for another apprentice.
bool would_raise(simulation& w, const person& senior, const person& p, wanted_sex sex) {
  return senior.fami() == p.fami() && w.checklive(senior.id) &&
         senior.level_l() > top_member_realm && !senior.has(trait::demon_twin) && w.chance(0.1f) &&
         senior.age >= p.age + 100 && senior.apps.size() < most_apprentices &&
         (!sex || w.sex(senior.id) == *sex);
}

bool fits_as_parent(const simulation& w, const person& senior, const person& p) {
  if (solitary(senior) || p.has(trait::embittered) || p.par < 0) return true;
  return senior.type == p.type && w.persons.contains(senior.par) &&
         w.persons[senior.par].age >= p.age + 40;
}

/// A new married couple, of whom the one described is of the house of `p`.
person& make_parents(simulation& w, person& p, person_order order) {
  order.stype = p.type;
  person& parent = creatperson(w, order);
  // Ordered at top_member_realm, the spouse is too low for the headship roll in roll_subtype.
  // Changing the house afterwards therefore leaves no headship booked for the house first drawn.
  person& spouse = creatperson(
      w, {.d = false, .sex = opposite(order.sex), .fami = sect::houses, .realm = top_member_realm});
  spouse.type = another_house(w, p.type);
  // The family name must follow the new house, because creatperson named the spouse after the one
  // it drew.
  spouse.namel = w.ints[key::house_name[spouse.type]];
  // Keeps the spouse at least 25 years older than the child.
  spouse.age = std::max(spouse.age, p.age + 25);
  join_in_marriage(parent, spouse);
  return take_child(w, parent, p);
}

}  // namespace

person& creatpersonwithm(simulation& w, const person_order& order) {
  person& p = creatperson(w, order);
  add_master_if_due(w, p);
  return p;
}

person& creatpersonf(simulation& w, sect fami, int levelmin, wanted_sex sex, bool may_have_spouse) {
  person_order order{.sex = sex ? *sex : w.random_sex(), .fami = fami};
  // The minimum is applied last, so it also undoes a lowering by rarely_last.
  order.realm = std::max(levelmin, rarely_last(w, randomlevel(w)));
  order.job = retjob(w, order.realm, fami);
  person& p = creatperson(w, order);
  if (may_have_spouse && may_come_married(p) && w.chance(0.05f)) add_spouse(w, p);
  add_master_if_due(w, p);
  return p;
}

person& creatpersonm(simulation& w, person& p, wanted_sex sex) {
  const bool by_blood = p.fami() == sect::houses;
  const int realm = masters_realm(w, p);
  for (const person& senior : w.persons) {
    if (!would_raise(w, senior, p, sex)) continue;
    // The loop sees the people as const, so the chosen one is looked up again by id to be changed.
    // Among the houses the realm drawn above plays no part in this search; elsewhere it must match
    // exactly.
    if (by_blood && fits_as_parent(w, senior, p)) return take_child(w, w.persons[senior.id], p);
    if (!by_blood && senior.level_l() == realm) return take_apprentice(w.persons[senior.id], p);
  }

  person_order order{.d = false, .sex = sex ? *sex : w.random_sex(), .fami = p.fami()};
  order.realm = rarely_last(w, realm);
  order.job = retjob(w, order.realm, order.fami);
  return by_blood ? make_parents(w, p, order) : take_apprentice(creatperson(w, order), p);
}

person& creatpersonen(simulation& w, const person& p) {
  // Each fitting villain is passed over nine times in ten. When nobody is chosen the result is
  // null, and a new nemesis is made one realm above `p`, or at the last realm if `p` is already
  // there.
  person* known = w.find_person([&](const person& villain) {
    return villain.demonic() && villain.age > p.age + 100 && villain.level_l() > p.level_l() &&
           w.checklive0(villain.id) && w.chance(0.1f);
  });
  if (known) return *known;
  person_order order{.d = false, .sex = w.random_sex(), .fami = sect::demonic};
  order.realm = std::min(p.level_l() + 1, last_realm);
  order.job = retjob(w, order.realm, order.fami);
  return creatperson(w, order);
}

person& creatpersonfr(simulation& w, person& p, wanted_sex sex) {
  person_order order{.sex = sex.value_or(sex_code::male), .realm = p.level_l()};
  // The demonic swear kinship only with their own kind.
  order.fami = p.fami() == sect::demonic ? sect::demonic : random_orthodox_sect(w);
  if (order.fami != sect::monks && w.chance(0.2f)) order.sex = sex_code::female;
  order.job = retjob(w, order.realm, order.fami);
  person& sworn = creatpersonwithm(w, order);
  sworn.swear_kinship(p);
  return sworn;
}

person& creatpersonb(simulation& w, person& p, wanted_sex sex) {
  const bool by_blood = p.fami() == sect::houses;
  const auto realm = static_cast<float>(p.level_l());
  person_order order{.sex = sex.value_or(sex_code::male), .fami = p.fami()};
  // Realm 3 gives 2, 3 or 4. The last realm is ruled out, so retjob cannot hand a sibling the
  // office of leader or paragon.
  order.realm = std::clamp(w.truncated(realm - 1, realm + 1.99f), 0, last_realm - 1);
  order.job = retjob(w, order.realm, order.fami);
  if (by_blood) order.stype = p.type;
  person& sibling = creatperson(w, order);

  if (by_blood) {
    sibling.fa = p.fa;
    sibling.mo = p.mo;
    // A parent may be unset or not be among the people, so the id is tested before the child is
    // entered there.
    for (const int parent : {p.fa, p.mo}) {
      if (w.persons.contains(parent)) w.persons[parent].cds.insert(sibling.id);
    }
  } else {
    sibling.ma = p.ma;
    if (w.persons.contains(p.ma)) w.persons[p.ma].apps.insert(sibling.id);
  }
  // Equal ages would leave open who is the elder, so the newcomer becomes a year younger.
  if (sibling.age == p.age) --sibling.age;
  return sibling;
}

// Yields codes 1 to 8, so the orthodox sects must keep these consecutive codes.
sect random_orthodox_sect(simulation& w) { return sect{w.truncated(1, 8.99f)}; }

}  // namespace annals
