// annals-faces: writes a contact sheet of random faces through the game's own renderer, and tells
// what share of a frame a portrait costs.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/options.h"
#include "platform/core/random.h"
#include "platform/sprites.h"
#include "screens/portrait.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int cell_width = portrait_painter::width, cell_height = portrait_painter::height;
constexpr double frame_ms = 1000.0 / 60;
constexpr std::uint32_t ground = 0xff22605a;

/// Anyone whom the player might meet; one in eight is a child, and one in eight a leader.
sitter random_sitter(simulation& w, platform::random_source& dice) {
  const auto one_in = [&](int count) { return dice.integer(0, count) == 0; };
  sitter who;
  who.fami = all_sects[dice.integer(0, static_cast<int>(std::size(all_sects)))];
  who.level = dice.integer(0, last_realm + 1);
  who.age = one_in(8) ? adult_age - 1 : adult_age;
  const sex_code sex = one_in(2) ? sex_code::male : sex_code::female;
  who.face = randomface(w, sex, 0, who.fami, dice.integer(0, beast_count));
  if (one_in(8)) beauty(w, who.face);
  return who;
}

/// Mounts the portraits side by side on the ground that they have in the game.
platform::picture contact_sheet(const std::vector<platform::picture>& portraits, int columns) {
  const int count = static_cast<int>(portraits.size());
  const int rows = (count + columns - 1) / columns;
  platform::picture sheet = platform::blank_picture(columns * cell_width, rows * cell_height);
  std::ranges::fill(sheet.pixels, ground);
  for (int i = 0; i < count; ++i) {
    platform::paste(portraits[i], sheet, i % columns * cell_width, i / columns * cell_height);
  }
  return sheet;
}

double milliseconds_of(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void report(const char* what, std::vector<double> times) {
  std::ranges::sort(times);
  const double median = times[times.size() / 2];
  std::printf("%-24s median %5.2f ms (%3.0f%% of a 60 Hz frame), slowest %5.2f ms\n", what, median,
              100 * median / frame_ms, times.back());
}

void run(const platform::command_line& options) {
  platform::random_source dice(options.number("--seed").value_or(1));
  simulation w(dice);
  const int count = std::max(1, static_cast<int>(options.number("--count", 400).value_or(30)));
  const std::string path = options.text("--out").value_or("faces.png");

  portrait_painter painter;
  std::vector<platform::picture> portraits;
  std::vector<double> preparing, composing;
  for (int i = 0; i < count; ++i) {
    const sitter who = random_sitter(w, dice);
    preparing.push_back(milliseconds_of([&] { painter.prepare(who); }));
    composing.push_back(milliseconds_of([&] { portraits.push_back(painter.paint(who)); }));
  }
  platform::save_picture(contact_sheet(portraits, static_cast<int>(std::ceil(std::sqrt(count)))),
                         path);

  std::printf("%d faces written to %s\n", count, path.c_str());
  report("composing a portrait", composing);
  report("rasterising new sprites", preparing);
}

}  // namespace
}  // namespace annals

int main(int argc, char** argv) try {
  const platform::command_line options(argc, argv,
                                       {{"--out", "FILE", "the PNG file to write (faces.png)"},
                                        {"--count", "N", "how many faces (30)"},
                                        {"--seed", "N", "which faces (1)"}});
  if (options.has("--help")) {
    std::printf("Writes a contact sheet of random faces.\n%s", options.help().c_str());
  } else {
    annals::run(options);
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "annals-faces: %s\n", error.what());
  return 1;
}
