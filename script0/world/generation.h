#pragma once

#include <optional>
#include "person/society.h"

namespace annals {

class simulation;

/// A sex that the caller requires, or none to leave it to chance.
using wanted_sex = std::optional<sex_code>;

/// Rolls every field of a new person, and a face.
person& creatperson(simulation& w, const person_order& order);
/// The same, with a master or parents for one who has no rank.
person& creatpersonwithm(simulation& w, const person_order& order);
/// A known member of a sect near the player's realm, of at least `levelmin`, perhaps married.
person& creatpersonf(simulation& w, sect fami, int levelmin, wanted_sex sex, bool may_have_spouse);
/// A new sworn sibling of `p`.
person& creatpersonfr(simulation& w, person& p, wanted_sex sex);
/// A new sibling of `p`, by blood among the houses and by their master elsewhere.
person& creatpersonb(simulation& w, person& p, wanted_sex sex);

/// A realm near the player's.
int randomlevel(simulation& w);
/// The rank of a new member. An office that it gives is booked as taken.
rank retjob(simulation& w, int realm, sect fami);
/// Forces a person's sect and rank into those that exist.
void checksafefami(person& p);

}  // namespace annals
