#pragma once

namespace annals {

class simulation;

void getsword(simulation& w);
void getegg(simulation& w);
/// Whether she holds an egg or what has hatched from it.
bool has_egg_or_pet(const simulation& w);

bool can_forge(const simulation& w);
bool can_hatch(const simulation& w);

/// Their birthdays, pools and luck, and the making of the sword: the same whatever she is doing.
void tend_spirits(simulation& w);

// One day of each of the four activities.
void forge(simulation& w);
void hatch(simulation& w);
void draw_from_sword_soul(simulation& w);
void draw_from_pet(simulation& w);

/// Recomputes what the player draws in a day from the sword soul and the pet.
void refreshexpspeed(simulation& w);

}  // namespace annals
