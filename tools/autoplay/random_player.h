#pragma once

#include <functional>
#include <optional>

#include "platform/core/random.h"
#include "world/simulation.h"

namespace annals {

/// A simple player for soak runs and screenshots. It does, at random, everything that the screens
/// let a player do, and only when they would let her. Its whims have a random source of their own.
class random_player : public presenter {
 public:
  /// Attaches itself to the world as its presenter.
  random_player(simulation& w, std::uint64_t seed);

  /// Answers what the last tick asked, and perhaps acts. Lifespan is never allowed to run out.
  void take_turn();

  /// Called when the game wants an autosave.
  std::function<void()> on_autosave;

  void showask(const std::string& text, action yes, action no) override;
  void showaskwhitname(const historypieces& text, action yes, action no) override;
  void autosave_due() override;

 private:
  void answer();
  void choose_activity();
  void travel_by_hand();
  void star_somebody();
  void give_a_gift();
  void use_items();
  void spend_yang();
  void visit_somebody();
  void attack_somebody();
  void ask_for_a_divorce();
  void go_shopping();

  /// Somebody whom she knows and can reach, more often than not one of her companions.
  person* somebody();
  bool may_approach() const;
  bool whim(float chance) { return dice_.value() < chance; }
  int any(int count) { return dice_.integer(0, count); }

  simulation& w_;
  platform::random_source dice_;
  std::optional<eventoutcome> answer_;
  bool lifespan_asked_ = false;
  int occupation_ = activity::journey;  ///< What she goes back to after an interruption.
};

}  // namespace annals
