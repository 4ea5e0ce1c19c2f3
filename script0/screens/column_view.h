#pragma once

#include "screens/context.h"

namespace annals {

class person;

/// Draws the companion column: the activity buttons, and a card for each companion that the world
/// says there is. A card's id is a person's, `activity::sword_soul` or `activity::pet`.
class column_view {
 public:
  explicit column_view(screen_context& context);

  void showcrect();
  /// Brings everything up to date at the start of a day.
  void showcrect0() const;

  void add_card(int id) const;
  void remove_card(int id) const;
  void remove_cards() const;
  void refreshpbtface(int id) const;
  void refresh_divorce_button(int id) const;
  void refreshpbtyang(int id) const;

  /// Marks the chosen card or button, and shows the buttons that are on offer.
  void refreshact() const;
  /// Draws the bar and the label of what she is doing.
  void refreshnowact() const;
  void refreshjourney() const;
  void refreshexpspeed() const;

 private:
  /// An empty handle when there is no such card.
  node card(int id) const;
  void bind_choice(const node& button, int chosen) const;
  void refresh_buttons() const;

  void addpbt(int id) const;
  void refreshpbt(int id) const;
  void refresh_person_act(const node& card, const person& p) const;

  void addswordpetbt(int id) const;
  void refresh_spirit(int id) const;
  void refreshswordpetact(int id) const;

  /// Writes the text of `key` on the card's activity line and offers its help.
  void set_doing(const node& card, std::string_view key) const;

  screen_context& c_;
  node content_;
};

}  // namespace annals
