#pragma once

#include <array>

#include "screens/context.h"
#include "screens/stock_lists.h"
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
  void wire_use(const node& button, gift item) const;
  void preshop(const node& goods) const;
  void unfold_shop() const;
  void refresh_balance() const;
  std::array<node, 2> lists_of_goods() const;

  screen_context& c_;
  online_services& online_;
  node screen_, shop_;
  stock_lists stocks_;
};

}  // namespace annals
