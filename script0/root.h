#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window.h"
#include "screens/game_view.h"
#include "startup/lifecycle.h"
#include "startup/online/online_services.h"
#include "world/simulation.h"

namespace annals {

/// All that the game is given from outside. It must outlive the game.
struct surroundings {
  platform::window& window;
  platform::application& app;
  platform::files& folder;
  const platform::wall_clock& clock;
  connection network;
  std::uint64_t seed = 0;
};

/// The whole game: makes its components, wires them to each other and to the window, and says what
/// the actions that are run by name do.
class root final {
 public:
  /// Throws when a resource is missing or malformed, or a host's name is.
  explicit root(const surroundings& given);
  root(const root&) = delete;
  ~root();

  /// Asks for the language on the first run, and loads the saves on any other.
  void start() { life_.start(); }

  /// For a program that hosts the game: saves and quits, and tells the host not to quit by itself.
  bool quit() {
    life_.quitgame();
    return false;
  }
  /// For the same: appends to the diagnostic console.
  void ReceiveNetworkError(std::string_view message) { view_.showerr0(message); }

  simulation& w() { return w_; }
  lifecycle& life() { return life_; }
  online_services& online() { return online_; }
  game_view& view() { return view_; }

 private:
  void bind_actions();

  platform::window& window_;
  platform::random_source dice_;
  simulation w_{dice_};
  action_table actions_;
  platform::preferences preferences_;
  identity identity_{preferences_};
  lifecycle life_;
  online_services online_;
  game_view view_;
};

}  // namespace annals
