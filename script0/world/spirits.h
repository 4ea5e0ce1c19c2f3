#pragma once

#include "tables/keys.h"
#include "tables/records.h"

namespace annals {

class simulation;

/// The sword soul and the pet live by the same rules, under different keys.
struct spirit_keys {
  int card;  ///< Also the activity of drawing from it.
  int_key namel, namef, age, days_to_birthday, days_drawn;
  float_key pool, speed;
  flag_key has_yang, milestone_passed;
  float refill, pool_max;
  int yang;
  entry yang_record;
};

/// Those of `activity::sword_soul` or of `activity::pet`.
const spirit_keys& keys_of_spirit(int card);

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
