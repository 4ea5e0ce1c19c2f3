#pragma once

#include "tables/face.h"
#include "tables/keymap.h"

namespace annals {

class simulation;

/// The robe that one wanderer in a hundred wears, which only women's clothes count among theirs.
inline constexpr int rare_wanderer_robe = 3;

/// What grows on the head of a kind of beast.
ear_shape beast_ears(int kind);

facerecord randomface(simulation& w, sex_code sex, int id, sect fami, int stype);
/// Gives a leader's face the finest parts.
void beauty(simulation& w, facerecord& face);
/// A child's face: the features of one parent and the colours of the other.
facerecord beanface(simulation& w, sex_code sex, const facerecord& first, const facerecord& second);

/// Fills in the tint of the player's hair where a save knows only the number of its colour.
void settle_hair_tint(mydicint& ints);
/// The player's face, from her keys.
facerecord player_face(simulation& w);

void randomsoulface(simulation& w);
void randompetface(simulation& w);
facerecord getswordface(const simulation& w);
/// Rolls a new face first when the pet's kind is none that exists.
facerecord getpetface(simulation& w);

}  // namespace annals
