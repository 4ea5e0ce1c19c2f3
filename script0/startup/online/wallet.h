#pragma once

#include <exception>
#include <string>

#include "tables/protocol.h"
#include "tables/table.h"

namespace annals {

class online_services;

/// The game's copy of what the server holds for this install or account, and the shop that spends
/// it. It is never saved, and only the server's answers change it.
class wallet {
 public:
  explicit wallet(online_services& o);

  int fishes = 0;
  table<int, protocol::drug_count> drugs{};

  /// Asks the server for the wallet: behind the wait icon, and in the background.
  void getv();
  void getv1();
  /// Applies the server's account of the wallet.
  void getv0(const std::string& reply);
  /// Tells the player and the server of an answer that made no sense.
  void unreadable(const std::string& reply, const std::exception& fault);

  /// Asks whether to buy a good of the shop; yes runs `buydrug`.
  void askbuy(int good);
  void buydrug();

  /// Has the screens redraw the wallet.
  void changefish();
  std::string fish_label() const;
  std::string drug_label(int drug) const;
  /// The name of a good of the shop.
  static const std::string& good_name(int good);

 private:
  void buydrug0(const std::string& reply);

  online_services& o_;
  int temp_ = 0;  ///< The good that was last asked about.
};

}  // namespace annals
