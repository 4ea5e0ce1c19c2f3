#pragma once

#include "person/person.h"

namespace annals {

class simulation;

/// What the player is doing and with whom: her activity, its phase, and the cards of the companions
/// that she can choose from. The rules depend on which cards there are; a screen only draws them.
class companion_column {
 public:
  explicit companion_column(simulation& w) : w_(w) {}

  /// In the order shown: persons' ids, `activity::sword_soul` and `activity::pet`.
  const id_set& cards() const { return cards_; }

  void set_act(int activity);
  void set_mydo(phase now);
  /// Whether she may change her activity or approach anyone: she is neither held nor resting.
  bool free_to_act() const;
  /// Whether she can draw from this person.
  bool cans(const person& p) const;
  /// The same, and the person's pool holds a full day's draw.
  bool can_draw_today(const person& p) const;

  /// One visit or attack a month.
  bool visitb() const { return visitb_; }
  void switchvisit(bool allowed);

  /// Deals all cards anew, as after loading. Ends with the power check.
  void showcrect();
  /// The power check, which starts and ends the forced rest.
  void refreshnowact();
  /// The power below which she must rest.
  float rest_threshold() const;

  void addpbt(person& p);
  void addswordpetbt(spirit which);
  /// Adds or removes a person's card. She leaves a companion whose card goes.
  void refreshstarperson(int id);
  /// Adds, marks or removes a person's card after a wedding or a divorce.
  void refreshpbtlove(int id);
  /// Takes every card away.
  void clear();

 private:
  void refreshact();
  bool ready_to_draw() const;
  void let_healer_revive();
  void add_card(int id);
  void remove_card(int id);

  simulation& w_;
  id_set cards_;
  bool visitb_ = true;
};

}  // namespace annals
