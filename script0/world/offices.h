#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// Whether there is such a rank in a sect.
bool has_rank(sect fami, rank job);

// The book of who holds which office is written anew every day, so no death or move can leave it
// wrong for long.

/// Clears the book, and with it which sects the player knows of, apart from her own.
void vacate_offices(simulation& w);
/// Enters a living person's office, if it is one that is counted.
void mark_office(simulation& w, const person& p);

}  // namespace annals
