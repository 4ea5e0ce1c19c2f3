#pragma once

#include "person/population.h"
#include "tables/keymap.h"

/// Tells values that the game could have written from damage that happens to parse: an index
/// outside its table, a link to nobody who ever lived, a number that would overflow tomorrow. Each
/// check throws `std::out_of_range`. Turning a sound save away would lose a life, so the bounds lie
/// far beyond what play reaches, and what the rules repair by themselves is let through. Whatever
/// passes stays within them however long the game goes on: play stops each count that it adds to
/// at its bound (tables/counts.h).
namespace annals::plausible {

void check_ints(const mydicint& ints);
void check_floats(const mydicfloat& floats);
void check_settings(const mydicint& settings);
void check_persons(const population& everyone);
void check_face(const facerecord& face);

}  // namespace annals::plausible
