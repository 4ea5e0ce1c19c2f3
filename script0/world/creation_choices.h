#pragma once

#include <string>
#include <string_view>

#include "tables/dns.h"
#include "tables/keys.h"

namespace annals {

/// What the creation screen lets her choose before a life begins, and how its arrows step through
/// it. The screen only draws what these change, so a world can be made and chosen for without one.
namespace creation {

/// One of her looks, a number from 0 to `last`. Her face is drawn from the parts of women.
struct look {
  const int_key& key;
  int last;
};

inline constexpr look body{key::body, dns::c_bodyn.female},
    skin_color{key::skin_color, dns::bodycolor.size() - 1}, eye{key::eye, dns::c_eyen.female},
    eye_color{key::eye_color, dns::eyecolor.size() - 1}, brow{key::brow, dns::c_brown.female},
    mouth{key::mouth, dns::c_moun.female}, front_hair{key::front_hair, dns::c_fhairn.female},
    back_hair{key::back_hair, dns::c_bhairn.female};
inline constexpr const look* looks[] = {&body, &skin_color, &eye,        &eye_color,
                                        &brow, &mouth,      &front_hair, &back_hair};
/// Those of her looks that pick a row of a table of colours. The others number sprites, and a part
/// that the atlas lacks is drawn without one.
inline constexpr const look* colors[] = {&skin_color, &eye_color};

/// The most UTF-16 units of her name, once it is confirmed.
inline constexpr int longest_name = 4;
/// Her name, of a text typed or pasted into the field: its first `longest_name` UTF-16 units, in
/// whole characters, once the control characters and line breaks are dropped. A copied line brings
/// them along unseen, and no label shows them within one line. Colour markup needs more room.
std::string name_from(std::string_view typed);

/// The right arrow of a look: after `last` comes 0.
void next_look(mydicint& ints, const look& choice);
/// The left arrow: before 0 comes `last`, and a number above `last` steps down by one.
void previous_look(mydicint& ints, const look& choice);

/// The month of her birthday: after 12 comes 1, and a day that the new month lacks becomes its
/// last.
void next_birth_month(mydicint& ints);
/// The day of her birthday: after the last day of its month comes 1.
void next_birth_day(mydicint& ints);

}  // namespace creation
}  // namespace annals
