#pragma once

#include <compare>

/// The game's codes. Their numbers stand in the saves and in the text keys, so they never change.
namespace annals {

/// What a field that holds a person's id may hold instead.
inline constexpr int nobody = -1;
inline constexpr int the_player = -2;

inline constexpr int days_in_a_year = 365, months_in_a_year = 12;

inline constexpr int adult_age = 18;
inline constexpr int years_per_agedrug = 100;

/// Realms count from 0; whoever passes the last one leaves the world.
inline constexpr int last_realm = 8;
inline constexpr int ascended_realm = 9;
/// From this realm on one is a senior, and may hold an office.
inline constexpr int senior_realm = 6;
inline constexpr int top_member_realm = senior_realm - 1;

enum class sex_code : int { male = 3, female = 4 };

enum class sect : int {
  wanderers = 0,  ///< The player's own.
  forge = 1,
  healers = 2,
  stargazers = 3,
  swords = 4,
  talismans = 5,
  monks = 6,
  beasts = 7,  ///< A member's `type` is its kind of beast.
  houses = 8,  ///< A member's `type` is its house.
  demonic = 20,
};

inline constexpr sect all_sects[] = {
    sect::wanderers, sect::forge, sect::healers, sect::stargazers, sect::swords,
    sect::talismans, sect::monks, sect::beasts,  sect::houses,     sect::demonic};
inline constexpr int house_count = 8;

enum class beast : int { fox, wolf, leopard_cat, tiger, bear, marten, deer, crane, hare };
inline constexpr int beast_count = 9;

enum class rank : int {
  member,
  senior,
  elder,  ///< Among the houses, the head of one.
  leader,
  paragon,  ///< The one office above the leader that the swords and the monks have.
};

/// The rank of one who holds no office.
constexpr rank plain_rank(int realm) { return realm < senior_realm ? rank::member : rank::senior; }

/// What a person is. The person panel lists these.
enum class trait : int {
  warm_hearted = 0,
  aloof = 1,
  clever = 2,
  strong = 3,
  fortunate = 4,
  thunderproof = 5,
  sword_bones = 6,
  dao_body = 7,
  alchemist = 8,
  faithful = 9,
  fickle = 10,
  wounded = 11,
  rescuer = 12,  ///< Survives tribulations, and saves relatives from theirs.
  passionless = 13,
  embittered = 14,
  demonic_arts = 15,
  demon_blood = 16,
  wife_slayer = 17,
  husband_slayer = 18,
  beloved = 19,  ///< Nobody can become this person's enemy.
  sun_body = 20,
  moon_body = 21,
  dragon_blood = 22,
  phoenix_blood = 23,
  demon_twin = 24,
  avenger = 25,
  bonded_sword = 26,
  monk_paragon = 27,
  demon_sovereign = 28,
  sword_paragon = 29,
  past_life = 30,
};

/// What a person is going through. The player is not shown these.
enum class flag : int {
  obsessed = 0,  ///< Longing grows along with love.
  hunted = 1,
  unfeeling = 2,
  predestined = 3,  ///< A lifelong lover of the player's last life.
  chasing_likeness = 4,
  reborn_twin = 5,  ///< A predestined lover who was a demon twin, and has a new face and name.
  memory_lost = 6,
  love_forgotten = 7,
  deviating = 11,
  heart_demon = 12,
  never_proposes = 13,
  wed_a_likeness = 20,
};

/// How a person stands towards the player.
enum class disposition : int { plain, fond, devoted };

/// What a living relative is to a person.
enum class kincode : int { sweetheart = -1, master, father, mother, spouse, apprentice, child };

/// What a relative is to a person who dies or leaves.
enum class rela : int {
  sweetheart = -1,
  apprentice,
  fathers_child,
  mothers_child,
  spouse,
  master,
  parent,
};

/// What one person is to another, as the chronicle words it: the numbers of the "srela" texts.
enum class tie : int {
  sworn_friend,
  elder_brother,
  younger_brother,
  senior_sect_brother,
  junior_sect_brother,
  master,
  father,
  mother,
  elder_sister,
  younger_sister,
  senior_sect_sister,
  junior_sect_sister,
  spouse,
};

/// The player's activity is one of these, or from 0 upwards the id of her companion.
namespace activity {
inline constexpr int journey = -1;
inline constexpr int sword_soul = -2;
inline constexpr int pet = -3;
inline constexpr int forging = -4;
inline constexpr int hatching = -5;
inline constexpr int rest = -6;  ///< Too weak for anything else; friends come to visit.
}  // namespace activity

enum class phase : int { drawing, waiting, held };

/// The two companions that are not persons.
enum class spirit : int { sword_soul, pet };
enum class pet_kind : int { dragon, phoenix };
inline constexpr int pet_kind_count = 2;

/// The player's upgrades.
enum class skill : int { drawing, power, travel };
inline constexpr skill all_skills[] = {skill::drawing, skill::power, skill::travel};

enum class gift_kind : int { gem, material, pill };
inline constexpr int gift_kind_count = 3;
inline constexpr int grade_count = 8;  ///< Of gems and of materials.

namespace pill {
inline constexpr int healing = 0;
inline constexpr int root_washing = 10;
inline constexpr int talisman = 11;
inline constexpr int count = 12;
/// The pill that helps a breakthrough in `realm`.
constexpr int for_realm(int realm) { return realm + 1; }
}  // namespace pill

/// One unit of a stock.
struct gift {
  gift_kind kind;
  int index;

  bool operator==(const gift&) const = default;
};

/// A realm and a stage within it. The later one compares greater.
struct level {
  int realm;
  int stage;

  auto operator<=>(const level&) const = default;
};

}  // namespace annals
