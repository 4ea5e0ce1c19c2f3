#pragma once

#include "tables/codes.h"

namespace annals {

class simulation;

/// The player's pills, gems and materials, and what she can do with them herself.
class inventory {
 public:
  explicit inventory(simulation& w) : w_(w) {}

  int count(gift item) const;
  /// Adds to a stock, or takes from it. See `within_grades`.
  void add(gift item, int amount);
  void addgift(gift item) { add(item, 1); }
  void setdan(int index, int amount) { add({gift_kind::pill, index}, amount); }
  void setg(int grade, int amount) { add({gift_kind::gem, grade}, amount); }
  void setr(int grade, int amount) { add({gift_kind::material, grade}, amount); }

  void heals();
  void usedans();
  void usegs(int grade);

 private:
  /// Takes one from the stock for her own use, if there is one.
  bool use_up(gift item);

  simulation& w_;
};

/// The item, or one of the top grade in place of a gem or a material beyond it.
gift within_grades(gift item);
/// The experience in a gem.
int gem_worth(int grade);

}  // namespace annals
