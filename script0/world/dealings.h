#pragma once

#include "person/person.h"

namespace annals {

class simulation;

// What the player can do to a person of her own accord.

void senddan(simulation& w, person& p, int index);
void sendg(simulation& w, person& p, int grade);
void sendr(simulation& w, person& p, int grade);
void visit(simulation& w, person& p);
/// Whether she can attack this person. If not, a tip tells her why.
bool may_attack(simulation& w, const person& p);
void attact(simulation& w, person& p);

}  // namespace annals
