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
/// Finds or makes a master for `p`; among the houses, parents, of whom it returns one.
person& creatpersonm(simulation& w, person& p, wanted_sex sex);
/// Finds or makes a nemesis for `p` on the demonic path.
person& creatpersonen(simulation& w, const person& p);
/// A new sworn sibling of `p`.
person& creatpersonfr(simulation& w, person& p, wanted_sex sex);
/// A new sibling of `p`, by blood among the houses and by their master elsewhere.
person& creatpersonb(simulation& w, person& p, wanted_sex sex);

/// Gives a new person `rounds` gems, materials and pills, each of a random kind.
void deal_goods(simulation& w, person& p, int rounds);
/// An adult's age of about `share` of the lifespan at a level.
int random_age(simulation& w, level at, float share);
/// Makes a newcomer a child of 5 to 13 years, whose affection will not fade. A boy of the
/// wanderers stays devoted.
void make_child(simulation& w, person& p, int least_love, int love_end);

/// Any sect but the wanderers and the demonic path.
sect random_orthodox_sect(simulation& w);
/// A realm near the player's.
int randomlevel(simulation& w);
/// From this realm on a member may take an elder's seat, where the sect has one free.
inline constexpr int elder_realm = 7;
bool elder_seat_free(const simulation& w, sect fami);
/// The rank of a new member. An office that it gives is booked as taken.
rank retjob(simulation& w, int realm, sect fami);
/// Forces a person's sect and rank into those that exist.
void checksafefami(person& p);

}  // namespace annals
