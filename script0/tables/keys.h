#pragma once

#include "tables/codes.h"
#include "tables/keymap.h"

namespace annals {

using int_key = map_key<int>;
using float_key = map_key<float>;
using flag_key = map_key<bool>;
using text_key = map_key<std::string>;

/// The keys of the game's state. The type of each says which map it belongs to.
namespace key {

// The calendar.
inline const int_key year{"year"}, month{"month"}, day{"day"};

// The player.
inline const text_key name{"name"};
inline const int_key age{"age"}, agedrug{"agedrug"}, birm{"birm"}, bird{"bird"};
inline const int_key level_l{"level_l"}, level_s{"level_s"}, atk{"atk"}, lvups{"lvups"},
    yang{"yang"};
inline const float_key exp{"exp"};
inline const key_family<int> skill{"skill", 3};
inline const int_key par{"par"};              ///< Her spouse.
inline const int_key act{"act"}, mydo{"do"};  ///< Her activity and its phase.
inline const int_key act4{"act4"};  ///< Days held in seclusion since she last tried to leave.
inline const int_key prelovers{"prelovers"};     ///< Predestined lovers who are yet to appear.
inline const flag_key ge{"ge"};                  ///< The game has ended.
inline const flag_key ondayevent{"ondayevent"};  ///< The lifespan question has stopped the queue.
inline const text_key time{"time"};              ///< When the last save began.

// Her looks: the numbers of sprites and of colours, and the tint of her hair.
inline const int_key body{"bd"}, eye{"e"}, brow{"br"}, mouth{"m"}, front_hair{"fh"},
    back_hair{"bh"};
inline const int_key skin_color{"bdc"}, eye_color{"ec"}, hair_color{"hc"};
inline const int_key hhue{"hhue"}, hsat{"hsat"}, hval{"hval"};

// Her stocks. The families reach as far as a save may hold them.
inline const key_family<int> dan{"dan", pill::count}, g{"g", 10}, r{"r", 10};

// Journeys: days into this one, how many are done, and whether the first is.
inline const int_key journey{"journey"}, journeylv{"journeylv"};
inline const flag_key event1{"event1"};

// The sword soul. "act1" counts the days of forging.
inline const flag_key sword{"sword"}, swordsoul{"swordsoul"}, oldsword{"oldsword"},
    sword_yang{"sword_yang"}, swordev0{"swordev0"};
inline const int_key act1{"act1"}, act1max{"act1max"};
inline const int_key swordage{"swordage"}, swordbriday{"swordbriday"}, sword_day{"sword_day"};
inline const int_key swordnamel{"swordnamel"}, swordnamef{"swordnamef"};
inline const int_key soul_brow{"soul_brow"}, soul_eye{"soul_eye"}, soul_mou{"soul_mou"},
    soul_bhair{"soul_bhair"}, soul_fhair{"soul_fhair"};
inline const float_key sword_exp1{"sword_exp1"}, swordexpspeed{"swordexpspeed"};

// The pet. "act2" counts the days of hatching, "petd" those until it gains its soul.
inline const flag_key petegg{"petegg"}, pet{"pet"}, petsoul{"petsoul"}, oldpet{"oldpet"},
    pet_yang{"pet_yang"}, petev0{"petev0"};
inline const int_key act2{"act2"}, act2max{"act2max"}, petd{"petd"};
inline const int_key petage{"petage"}, petbriday{"petbriday"}, petbday{"petbday"},
    pet_day{"pet_day"};
inline const int_key pet_type{"pet_type"}, petnamel{"petnamel"}, petnamef{"petnamef"};
inline const int_key pet_brow{"pet_brow"}, pet_eye{"pet_eye"}, pet_mou{"pet_mou"},
    pet_bhair{"pet_bhair"}, pet_fhair{"pet_fhair"};
inline const int_key pet_ehue{"pet_ehue"}, pet_esat{"pet_esat"}, pet_eval{"pet_eval"};
inline const float_key pet_exp1{"pet_exp1"}, petexpspeed{"petexpspeed"};

// The offices, by sect or by house: whether each is held, and by whom.
inline constexpr int sect_codes = static_cast<int>(sect::demonic) + 1;
inline const key_family<bool> has_leader{"job", sect_codes, "3"};
inline const key_family<int> leader{"njob", sect_codes, "3"};
inline const key_family<bool> has_paragon{"job", sect_codes, "4"};
inline const key_family<int> paragon{"njob", sect_codes, "4"};
inline const key_family<int> elder_count{"job", sect_codes, "2"};
inline const key_family<bool> has_house_head{"job8", house_count};
inline const key_family<int> house_head{"njob8", house_count};
inline const key_family<int> house_name{"fami8", house_count};
inline const key_family<bool> sect_known{"bbs", sect_codes};

}  // namespace key

/// The keys of the settings. The sounds and the countdown are on at 0; "fulls" and "histype" at 1.
namespace setting {
inline const int_key music{"music"}, se{"se"}, autoselect{"autoselect"}, fulls{"fulls"},
    histype{"histype"};
inline const int_key display{"display"}, gamespeed{"gamespeed"}, savetime{"savetime"}, lan{"lan"},
    bk{"bk"};

/// Whether a question answers itself after a while.
inline bool counts_down(const mydicint& sf) { return sf[autoselect] == 0; }
/// Whether the feed leaves out what concerns only other people.
inline bool filters_feed(const mydicint& sf) { return sf[histype] == 1; }
}  // namespace setting

}  // namespace annals
