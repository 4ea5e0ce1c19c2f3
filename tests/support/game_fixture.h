#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/temp_folder.h"
#include "playtest/offscreen_game.h"
#include "tables/dns.h"
#include "tables/texts.h"

namespace annals {

/// A size of the window, and the layout that the scene takes in it.
struct window_shape {
  int width, height;
  platform::orientation layout;
};

/// The fixture of the screens' tests: the real game on the real scene, played with real clicks. A
/// test fails if the scene raises a warning, or more or fewer errors are swallowed than it says.
struct game_fixture : ::testing::Test {
  /// Starts the game, or starts it again on the same saves.
  void launch(const game_setup& setup = {}) { g.emplace(folder.path, setup); }

  /// A first life in English, on its first day, with the days held still.
  void begin_paused(const game_setup& setup = {}) {
    launch(setup);
    g->begin_life(dns::english, "Lian");
    pause();
  }

  /// A first life in `language` with the days held still, beside eight starred companions, whose
  /// ids it gives in the order that they came.
  std::vector<int> begin_with_companions(int language) {
    launch();
    g->begin_life(language, "Lian");
    pause();
    std::vector<int> ids;
    for (int n = 0; n < 8; ++n) {
      person& p = meet();
      p.set_onstar(true);
      ids.push_back(p.id);
    }
    g->game.view().day_begins();
    return ids;
  }

  /// Starts the game again, as long `away` after the last save, and holds the days still from the
  /// moment that its saves are loaded and the days away caught up.
  void load_paused(std::chrono::seconds away = {}) {
    launch();
    g->clock.time += away;
    for (int frame = 0; frame < 100 && !shown("lrect"); ++frame) robot().step();
    pause();
    robot().step(2);
  }

  /// Keeps the days from passing by themselves. `tick` runs one all the same.
  void pause() { w().days.onloop1 = false; }
  void resume() { w().days.onloop1 = true; }
  void tick() {
    resume();
    w().days.mainloop0();
    pause();
  }

  /// Gives the window that shape, and lets the scene settle in it.
  void arrange(const window_shape& shape) {
    robot().resize(shape.width, shape.height);
    stage(g->window).arrange(shape.layout);
    robot().wait(1);
  }

  /// A known, living person, by default a man of the player's school with whom she can practise.
  person& meet(const person_order& order = {}) { return w().creatperson(order); }

  simulation& w() { return g->w; }
  platform::robot& robot() { return g->robot; }
  node at(std::string_view path) const { return g->at(path); }
  void click(std::string_view path) { g->click(path); }
  std::string text(std::string_view path) const { return at(path).text(); }
  bool shown(std::string_view path) const { return at(path).shown(); }
  /// How many button sounds have been played.
  int clicks_heard() { return g->window.audio("se1").plays(); }

  /// The text of the open tip, which is then closed by a click; empty when there is none.
  std::string take_tip() {
    if (!shown("helps")) return "";
    click("helps");
    return text("helps/Image/Text");
  }

  void TearDown() override {
    EXPECT_EQ(platform::swallowed_errors() - errors_before, errors_expected) << "swallowed errors";
    EXPECT_EQ(platform::scene_warnings() - warnings_before, 0) << "warnings from the scene";
  }

  const platform::temp_folder folder;
  const int errors_before = platform::swallowed_errors();
  const int warnings_before = platform::scene_warnings();
  int errors_expected = 0;
  std::optional<offscreen_game> g;
};

}  // namespace annals
