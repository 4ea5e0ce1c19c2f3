// annals-faces: writes a contact sheet of random faces through the game's own renderer.

#include <algorithm>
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
constexpr std::uint32_t ground = 0xff22605a;

/// Anyone whom the player might meet; one in eight is a child, and one in eight a leader.
sitter random_sitter(simulation& w, platform::random_source& dice) {
  // The upper bound is left out of the draw, so one_in(8) picks from 0 to 7 and holds for 0 alone.
  const auto one_in = [&](int count) { return dice.integer(0, count) == 0; };
  sitter who;
  who.fami = all_sects[dice.integer(0, static_cast<int>(std::size(all_sects)))];
  // The added one lets last_realm itself be drawn.
  who.level = dice.integer(0, last_realm + 1);
  // The two ages lie on either side of the line between child and adult.
  who.age = one_in(8) ? adult_age - 1 : adult_age;
  const sex_code sex = one_in(2) ? sex_code::male : sex_code::female;
  who.face = randomface(w, sex, 0, who.fami, dice.integer(0, beast_count));
  // Has to follow randomface, because it works on the face made there.
  if (one_in(8)) beauty(w, who.face);
  return who;
}

/// Mounts the portraits side by side on the ground that they have in the game.
platform::picture contact_sheet(const std::vector<platform::picture>& portraits, int columns) {
  const int count = static_cast<int>(portraits.size());
  // Rounds up, so that a last row that is not full still gets its place: with 6 columns, 30
  // portraits take 35 / 6 = 5 rows and 31 take 36 / 6 = 6.
  const int rows = (count + columns - 1) / columns;
  platform::picture sheet = platform::blank_picture(columns * cell_width, rows * cell_height);
  // Filled before the pasting, so that unused cells at the end of the last row show the ground
  // too.
  std::ranges::fill(sheet.pixels, ground);
  for (int i = 0; i < count; ++i) {
    // With 6 columns, portrait 7 goes to column 7 % 6 = 1 and row 7 / 6 = 1, counted from 0.
    platform::paste(portraits[i], sheet, i % columns * cell_width, i / columns * cell_height);
  }
  return sheet;
}

int run(const platform::command_line& options) {
  platform::random_source dice(options.number("--seed").value_or(1));
  // The world draws from the same source as the sitters, so the order of the draws decides which
  // faces a seed gives.
  simulation w(dice);
  // At least one, since a count of 0 would give 0 columns and a division by zero in contact_sheet.
  const int count = std::max(1, static_cast<int>(options.number("--count", 400).value_or(30)));
  const std::string path = options.text("--out").value_or("faces.png");

  portrait_painter painter;
  std::vector<platform::picture> portraits;
  for (int i = 0; i < count; ++i) portraits.push_back(painter.paint(random_sitter(w, dice)));
  // The root rounded up keeps the sheet nearly square: 30 faces give 5.48, hence 6 columns.
  platform::save_picture(contact_sheet(portraits, static_cast<int>(std::ceil(std::sqrt(count)))),
                         path);

  std::printf("%d faces written to %s\n", count, path.c_str());
  return 0;
}

}  // namespace
}  // namespace annals

int main(int argc, char** argv) {
  const platform::program self{.name = "annals-faces",
                               .summary = "Writes a contact sheet of random faces.",
                               .options = {
                                   {"--out", "FILE", "the PNG file to write (faces.png)"},
                                   {"--count", "N", "how many faces (30)"},
                                   {"--seed", "N", "which faces (1)"},
                               }};
  return platform::run_program(self, argc, argv, annals::run);
}
