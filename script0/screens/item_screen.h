#pragma once

#include "screens/context.h"
#include "tables/codes.h"

namespace annals {

class online_services;

/// The player's stocks, and the shop: as their fourth tab, and as a panel of its own.
class item_screen {
 public:
  item_screen(screen_context& context, online_services& online);

  /// Builds the lists and both lists of goods, once for each language.
  void preitem();
  void showitem();
  void open_shop();

  // These three are harmless before `preitem`.
  void stock_changed(gift item);
  /// Offers the breakthrough pill of her new realm.
  void realm_changed();
  void wallet_changed();

 private:
  screen_context& c_;
  online_services& online_;
};

}  // namespace annals
