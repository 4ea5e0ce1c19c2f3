#pragma once

#include <string>

namespace annals {

class online_services;

/// Spends the two rare drugs, which takes the server's leave. The question queue may be waiting on
/// the outcome, so every way out of here lets it go on.
class rare_drugs {
 public:
  explicit rare_drugs(online_services& o);

  /// On the player, who has just said yes to the lifespan question.
  void useitemv0(int drug);
  /// On a person who is dead or has no years left. Asks first.
  void useitemv(int id, int drug);

 private:
  /// A drug, and whom it is for.
  struct dose {
    int id = 0;
    int drug = 0;
  };

  bool online();
  bool at_hand(int drug);
  void offer_shop();
  void useitem01();
  void useitem1();
  void request(std::string handler);
  void useitem02(const std::string& reply);
  void useitem2(const std::string& reply);
  template <class Effect>
  void settle(const std::string& reply, Effect effect);

  online_services& o_;
  dose temp1_;  ///< Kept from the question until the server's answer.
};

}  // namespace annals
