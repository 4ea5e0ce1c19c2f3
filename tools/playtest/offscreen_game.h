#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/fake_clock.h"
#include "platform/network.h"
#include "platform/robot.h"
#include "root.h"

namespace annals {

/// A system that takes notes instead of quitting or opening a browser.
class fake_system final : public platform::application {
 public:
  fake_system(platform::window& window, platform::device kind) : window_(window), kind_(kind) {}

  platform::device kind() const override { return kind_; }
  void quit(int code) override { exit_code = code; }
  void set_resolution(int width, int height, bool full) override {
    full_screen = full;
    window_.set_resolution(width, height, full);
  }
  void set_orientation(platform::orientation shape) override { window_.set_orientation(shape); }

  std::optional<int> exit_code;
  bool full_screen = false;
  std::vector<std::string> links;

 private:
  void browse(std::string_view url) override { links.emplace_back(url); }

  platform::window& window_;
  platform::device kind_;
};

struct game_setup {
  std::uint64_t seed = 1;
  platform::device device = platform::device::other;
  /// Stands in for the game server. Without one the game is offline.
  platform::http_client* server = nullptr;
};

/// One run of the real game on its real scene, without a display, for a robot to play. The tests of
/// the screens, the screenshots and the frame benchmark all use it.
class offscreen_game {
 public:
  /// Starts the game on the saves in `folder`, if there are any.
  explicit offscreen_game(const std::filesystem::path& folder, const game_setup& setup = {});

  /// The object at a path below the main screen, the screens and dialogs, or the whole scene.
  node at(std::string_view path) const;
  void click(std::string_view path) { robot.click(at(path)); }

  /// Clicks through a first run, up to the first day.
  void begin_life(int language, std::string_view name);
  /// Confirms the open creation screen, and closes the save notice that follows.
  void confirm_creation(std::string_view name);
  /// Lets years pass quickly, lived as a sensible player would, until the player has reached
  /// `realm` and the world holds `persons`.
  void live_until(int realm, int persons);
  /// Hands the feed the newest records again.
  void replay_feed();

  platform::window window{"Jade Annals", platform::display::offscreen};
  platform::robot robot{window};
  fake_system system;
  platform::fake_clock clock;

 private:
  platform::disk_files folder_;
  platform::network no_server_;

 public:
  root game;
  simulation& w = game.w();
};

}  // namespace annals
