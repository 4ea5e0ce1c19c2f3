// Names must look like links wherever they are drawn, however large the window and its pixels.

#include <cstdio>
#include <set>

#include "support/game_fixture.h"

namespace annals {
namespace {

using platform::cat;

constexpr window_shape shapes[] = {
    {1280, 720, platform::orientation::landscape}, {1000, 560, platform::orientation::landscape},
    {1600, 900, platform::orientation::landscape}, {1366, 768, platform::orientation::landscape},
    {1111, 625, platform::orientation::landscape}, {720, 1280, platform::orientation::portrait},
    {560, 1000, platform::orientation::portrait},  {900, 1600, platform::orientation::portrait},
};

struct links : game_fixture {
  links() {
    begin_paused();
    person& p = meet();
    for (int n = 0; n < 3; ++n) w().addhistory({event::visited, p.titled()});
    robot().wait(2);
  }

  /// The names at and below `area`.
  static std::vector<node> names_in(const node& area) {
    std::vector<node> found;
    for (const node& child : area.children()) {
      if (child.name().starts_with("namebt")) found.push_back(child);
      std::ranges::move(names_in(child), std::back_inserter(found));
    }
    return found;
  }

  /// How many rows of pixels the underline of `name` covers: its height times the zoom of all
  /// that lies above it, which its drawing shows.
  float underline_thickness(const node& name) {
    const node underline = name.find("underline");
    const platform::picture with = robot().screenshot();
    underline.hide();
    const platform::picture without = robot().screenshot();
    underline.show();
    std::set<int> columns;
    for (std::size_t n = 0; n < with.pixels.size(); ++n) {
      if (with.pixels[n] != without.pixels[n]) columns.insert(static_cast<int>(n) % with.width);
    }
    return underline.height() * static_cast<float>(columns.size()) / underline.width();
  }

  void expect_underlines(const node& area, const window_shape& shape) {
    const std::vector<node> names = names_in(area);
    ASSERT_FALSE(names.empty());
    for (const node& name : names) {
      EXPECT_GE(underline_thickness(name), 1)
          << name.find("Text").text() << " at " << shape.width << " x " << shape.height;
    }
  }
};

TEST_F(links, names_look_like_links_at_every_size_and_in_both_layouts) {
  person& p = w().persons[1];
  p.age = 30;
  p.set_onstar(true);
  for (const window_shape& shape : shapes) {
    arrange(shape);
    expect_underlines(at("rrect/rect/content"), shape);
    expect_underlines(at(cat("crect/content/p", p.id)), shape);
    g->game.view().showaskwhitname({"Will you walk with ", namepiece(p.id), "?"}, {}, {});
    expect_underlines(at("yesornowithbt/Image/Text"), shape);
    click("yesornowithbt/Image/nobt");
  }
}

TEST(links_on_a_dense_display, look_like_links_too) {
  // The density of a display is fixed when the program starts, so another run of these tests
  // looks at twice as many pixels.
  const std::string command =
      cat("QT_SCALE_FACTOR=2 /proc/", getpid(),
          "/exe "
          "--gtest_filter=links.names_look_like_links_at_every_size_and_in_both_layouts 2>&1");
  std::FILE* run = popen(command.c_str(), "r");
  std::string output;
  for (int next = 0; (next = std::fgetc(run)) != EOF;) output += static_cast<char>(next);
  EXPECT_EQ(pclose(run), 0) << output;
}

}  // namespace
}  // namespace annals
