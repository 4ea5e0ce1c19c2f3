#pragma once

#include "tables/face.h"

namespace annals {

class simulation;

facerecord randomface(simulation& w, sex_code sex, int id, sect fami, int stype);
/// Gives a leader's face the finest parts.
void beauty(simulation& w, facerecord& face);
/// A child's face: the features of one parent and the colours of the other.
facerecord beanface(simulation& w, sex_code sex, const facerecord& first, const facerecord& second);

/// The player's face, from her keys. Fills in the tint of her hair where a save lacks it.
facerecord player_face(simulation& w);

void randomsoulface(simulation& w);
void randompetface(simulation& w);
facerecord getswordface(const simulation& w);
/// Rolls a new face first when the pet's kind is none that exists.
facerecord getpetface(simulation& w);

}  // namespace annals
