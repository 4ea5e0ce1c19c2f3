#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// What a pill, a point of yang or a stroke of luck adds to her chance of a breakthrough.
inline constexpr int lvups_step = 5;
inline constexpr int highest_skill = 99;

/// The player's own character. She is not a person: her values live in the key maps, and this is
/// where they are changed, so that each change has its consequences and is shown.
class player_character {
 public:
  explicit player_character(simulation& w) : w_(w) {}

  int age() const;
  int agedrug() const;
  int agemax() const;
  bool lifespan_spent() const { return age() >= agemax(); }
  int level_l() const;
  int level_s() const;
  level standing() const { return {level_l(), level_s()}; }
  float exp() const;
  int atk() const;
  int atkmax() const;
  int lvups() const;
  int yang() const;
  int skill_level(skill which) const;
  /// Whether this is a healer who is not too far below her.
  bool can_be_healed_by(const person& p) const;

  void set_age(int years);
  void set_agedrug(int pills);
  void set_level_l(int realm);
  void set_level_s(int stage);
  /// Tries a breakthrough when the realm's threshold is reached.
  void set_exp(float value);
  void add_exp(float gain) { set_exp(exp() + gain); }
  void set_atk(int power);
  /// Raises her power to the full, if it is below.
  void restore_power();
  /// Sets her power, but to no less than 1.
  void weaken_to(int power);
  void set_lvups(int percent);
  void add_lvups(int percent) { set_lvups(lvups() + percent); }
  void set_yang(int amount);
  /// Sets the chance of a breakthrough to that of her level.
  void getlvups();

  void useyang_lvup();
  /// Also lets the days go on, if the lifespan question had stopped them.
  void useyang_age();
  void useyang_skill(skill which);

  void reladead(rela role, int id);
  void relaleave(rela role, int id);

 private:
  void lvup();
  void advance();
  void ascend();
  void fall_short();
  void spend_yang();

  simulation& w_;
};

}  // namespace annals
