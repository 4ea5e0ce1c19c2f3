#pragma once

#include "tables/codes.h"

namespace annals {

class simulation;

/// The player's own character. She is not a person: her values live in the key maps, and this is
/// where they are changed, so that each change has its consequences and is shown.
class player_character {
 public:
  explicit player_character(simulation& w) : w_(w) {}

  int age() const;
  int agedrug() const;
  int agemax() const;
  int level_l() const;
  int level_s() const;
  level standing() const { return {level_l(), level_s()}; }
  float exp() const;
  int atk() const;
  int atkmax() const;
  int lvups() const;
  int yang() const;
  int skill_level(skill which) const;

  void set_age(int years);
  void set_agedrug(int pills);
  void set_level_l(int realm);
  void set_level_s(int stage);
  /// Tries a breakthrough when the realm's threshold is reached.
  void set_exp(float value);
  void set_atk(int power);
  /// Sets her power, but to no less than 1.
  void weaken_to(int power);
  void set_lvups(int percent);
  void set_yang(int amount);
  /// Sets the chance of a breakthrough to that of her level.
  void getlvups();

  void useyang_lvup();
  void useyang_age();
  void useyang_skill(skill which);

  void reladead(rela role, int id);
  void relaleave(rela role, int id);

 private:
  void lvup();

  simulation& w_;
};

}  // namespace annals
