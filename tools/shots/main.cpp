// Writes a screenshot of every screen, in both languages and both layouts.

#include <iostream>

#include "platform/core/log.h"
#include "platform/core/options.h"
#include "shots.h"
#include "tables/texts.h"
#include "world/spirits.h"

namespace annals {
namespace {

namespace fs = std::filesystem;

struct edition {
  std::string_view name;
  int language;
  platform::orientation shape;
};

constexpr edition editions[] = {
    {"en-landscape", dns::english, platform::orientation::landscape},
    {"en-portrait", dns::english, platform::orientation::portrait},
    {"zh-landscape", dns::chinese, platform::orientation::landscape},
    {"zh-portrait", dns::chinese, platform::orientation::portrait},
};

/// Long enough for the feed and the portraits to fill in.
constexpr double seconds_to_settle = 8;

/// A life in its seventh realm, with all that a long life may bring.
void grow_old(offscreen_game& g) {
  g.live_until(7, 400);
  // The years may have brought her the sword or an egg already, so each is given only where it is
  // lacking.
  if (!g.w.flags[key::sword]) getsword(g.w);
  if (!has_egg_or_pet(g.w)) getegg(g.w);
  for (const flag_key won : {key::swordsoul, key::pet, key::petsoul}) g.w.flags.set(won, true);
  g.w.player.set_yang(std::max(1, g.w.player.yang()));
  g.w.sf.set(setting::autoselect, 0);
  // Holds the days, so that the world does not move on while the later pictures settle.
  g.w.days.onloop1 = false;
}

// Clears away what the shot before may have left open, so that a later shot can be left out
// without upsetting the next.
void back_to_main_screen(offscreen_game& g) {
  game_view& view = g.game.view();
  view.hide_progress();
  view.hide_language_chooser();
  view.hide_screens();
  view.showrect();
  view.day_begins();
  g.replay_feed();
}

/// Of the window in landscape; portrait turns it.
struct window_size {
  int width, height;
};

// Takes one edition at a time, each in a game of its own, and adds up the labels that do not fit
// across all of them.
class photographer {
 public:
  photographer(fs::path out, std::string only, window_size size)
      : out_(std::move(out)), only_(std::move(only)), size_(size) {}

  void shoot(const edition& look, std::uint64_t seed) {
    const fs::path saves = out_ / "saves";
    // Emptied first, so that the game finds no save of an earlier run or edition. Whatever lies in
    // this folder is deleted here and again at the end, so nothing else may be kept there.
    fs::remove_all(saves);
    offscreen_game g(saves, {.seed = seed});
    g.w.sf.set(setting::lan, look.language);
    g.w.sf.set(setting::display, look.shape);
    g.system.set_orientation(look.shape);
    g.window.set_resolution(size_.width, size_.height, false);
    stage(g.window).arrange(look.shape);
    // The opening shots are arranged even when they are not wanted, since take looks at the filter
    // only afterwards. So grow_old finds the game in the same place whatever --only says.
    for (const shot& next : opening_shots()) take(g, next, look);
    grow_old(g);
    for (const shot& next : later_shots()) {
      // Here the filter comes before the arranging, which spares an unwanted shot its wait.
      if (!wanted(next, look)) continue;
      back_to_main_screen(g);
      take(g, next, look);
    }
    fs::remove_all(saves);
  }

  int clipped_labels = 0;

 private:
  static std::string file_name(const shot& one, const edition& look) {
    return platform::cat(look.name, "-", one.name, ".png");
  }

  bool wanted(const shot& one, const edition& look) const {
    // An empty only_ is found at position 0, so without --only every picture is wanted. The
    // edition's name comes first in the file name, so "zh-portrait" takes all the pictures of that
    // edition.
    return file_name(one, look).find(only_) != std::string::npos;
  }

  void take(offscreen_game& g, const shot& one, const edition& look) {
    one.arrange(g);
    g.robot.wait(seconds_to_settle);
    if (!wanted(one, look)) return;
    g.robot.save_screenshot(out_ / file_name(one, look));
    // Labels are checked only in wanted pictures, so a run with --only can pass where a full one
    // fails.
    for (const std::string& text : g.robot.clipped_labels()) {
      std::cout << file_name(one, look) << ": does not fit: " << text << '\n';
      ++clipped_labels;
    }
  }

  fs::path out_;
  std::string only_;
  window_size size_;
};

}  // namespace
}  // namespace annals

int main(int argc, char** argv) {
  const platform::program self{
      .name = "annals-shots",
      .summary =
          "Writes a screenshot of every screen, in both languages and both layouts.\n"
          "Fails when a text does not fit or anything goes wrong on the way.",
      .options = {
          {"--out", "DIR", "where the pictures go (default: shots)"},
          {"--only", "TEXT", "only the pictures whose file name holds TEXT"},
          {"--seed", "N", "the world to show (default: 1)"},
          {"--width", "N", "of the window in landscape, its height in portrait (default: 1280)"},
          {"--height", "N", "of the window in landscape, its width in portrait (default: 720)"},
      }};
  return platform::run_program(self, argc, argv, [](const platform::command_line& options) {
    constexpr std::uint64_t widest = 8192;
    // The window's first size, so that without either option nothing changes.
    const annals::window_size size{
        static_cast<int>(options.number("--width", widest).value_or(1280)),
        static_cast<int>(options.number("--height", widest).value_or(720))};
    annals::photographer camera(options.text("--out").value_or("shots"),
                                options.text("--only").value_or(""), size);
    for (const auto& look : annals::editions) {
      camera.shoot(look, options.number("--seed").value_or(1));
    }
    // Gives a plain yes or no instead of the sum, since many systems keep only the low eight bits
    // of an exit status: a sum of 256 would read as success.
    return camera.clipped_labels + platform::swallowed_errors() + platform::scene_warnings() > 0;
  });
}
