#pragma once

#include "screens/context.h"
#include "tables/codes.h"

namespace annals {

class online_services;

/// All that the player may know of one person, and what she may do to them.
class info_panel {
 public:
  info_panel(screen_context& context, online_services& online);

  /// Writes the fixed labels and builds the gift list, once for each language.
  void preinfo();
  /// Does nothing for an id that is no person's.
  void showinfo(int num, opened_from type);
  /// Brings the values up to date, if the panel is open.
  void showinfo0();
  /// Offers the visit and the attack, or not, as the world's `visitb` says.
  void refresh_visits();
  /// Rewrites the label of one gift. Harmless before `preinfo`.
  void stock_changed(gift item);

  /// The person on the panel.
  int infonum() const { return infonum_; }

 private:
  screen_context& c_;
  online_services& online_;
  int infonum_ = 0;
};

}  // namespace annals
