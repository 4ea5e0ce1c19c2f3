// The shapes of the scene are drawn whole at every size of the window, though most sizes zoom the
// stage by a fraction: no row or column of a pill, a halo or a border goes missing or is drawn
// twice, and where a border meets what lies behind it, or what it holds, nothing else shows.

#include <array>
#include <cstdlib>
#include <filesystem>

#include "support/game_fixture.h"
#include "support/shell.h"

namespace annals {
namespace {

using platform::cat;
using platform::region;
using ::testing::IsEmpty;

/// What differs less than this, in red, green or blue, is alike.
constexpr int alike = 6;
/// What a border differs by, at least, from what lies on either side of it. At these zooms a border
/// of one unit covers a quarter of some pixel or more, and gold over lacquer then differs by more:
/// what is fainter has been cut away.
constexpr int faint = 24;
/// The radius of the strip's corners, as the theme rounds them, in units of the stage.
constexpr float corner = 8;

/// A pixel of the window.
struct spot {
  int x, y;
};

/// A box with a border, as the window shows it.
struct bordered {
  region place;
  /// In pixels of the window.
  float radius, width;
  platform::color border, fill;
};

/// The pixels of a screenshot, and what is wrong with the shapes that they show.
class looks {
 public:
  explicit looks(platform::picture shot) : shot_(std::move(shot)) {}

  /// The rows and columns within `where` that stand out from both of their neighbours over a
  /// stretch of three pixels or more, as a row left out of a shape would.
  std::vector<std::string> broken_lines(const region& where) const {
    std::vector<std::string> found;
    const int left = inward(where.left), right = outward(where.right);
    const int top = inward(where.top), bottom = outward(where.bottom);
    for (int y = top; y < bottom; ++y) {
      if (stretch(left, right, [&](int x) { return stands_out({x, y}, 0, 1); })) {
        found.push_back(cat("row ", y));
      }
    }
    for (int x = left; x < right; ++x) {
      if (stretch(top, bottom, [&](int y) { return stands_out({x, y}, 1, 0); })) {
        found.push_back(cat("column ", x));
      }
    }
    return found;
  }

  /// How many pixels are unlike those of `other`.
  int unlike(const looks& other) const {
    int found = 0;
    for (int y = 0; y < shot_.height; ++y) {
      for (int x = 0; x < shot_.width; ++x) {
        for (const int shift : {16, 8, 0}) {
          if (std::abs(channel({x, y}, shift) - other.channel({x, y}, shift)) > alike) {
            ++found;
            break;
          }
        }
      }
    }
    return found;
  }

  /// Whether every pixel beyond `within` is as in `other`.
  bool same_beyond(const looks& other, const region& within) const {
    for (int y = 0; y < shot_.height; ++y) {
      for (int x = 0; x < shot_.width; ++x) {
        const bool inside = x >= outward(within.left) && x < inward(within.right) &&
                            y >= outward(within.top) && y < inward(within.bottom);
        const auto n = static_cast<std::size_t>(y * shot_.width + x);
        if (!inside && shot_.pixels[n] != other.shot_.pixels[n]) return false;
      }
    }
    return true;
  }

  /// The places along the straight parts of the sides of the box at `where` where its border does
  /// not show as a line of its own, unlike both what lies outside and what lies within.
  std::vector<std::string> gaps_in_border(const region& where, float radius) const {
    std::vector<std::string> found;
    const int top = outward(where.top), bottom = inward(where.bottom) - 1;
    const int left = outward(where.left), right = inward(where.right) - 1;
    for (int x = outward(where.left + radius); x < inward(where.right - radius); ++x) {
      if (!ridge({x, top}, 0, 1)) found.push_back(cat("top at ", x));
      if (!ridge({x, bottom}, 0, -1)) found.push_back(cat("bottom at ", x));
    }
    for (int y = outward(where.top + radius); y < inward(where.bottom - radius); ++y) {
      if (!ridge({left, y}, 1, 0)) found.push_back(cat("left at ", y));
      if (!ridge({right, y}, -1, 0)) found.push_back(cat("right at ", y));
    }
    return found;
  }

  /// The sides of `box` across whose edge its border covers less than half of its width, as where a
  /// clip has cut it away: by the middle of each side. For a fine border, which may show faintly
  /// over what lies behind it.
  std::vector<std::string> thinned_sides(const bordered& box) const {
    const region& r = box.place;
    const int middle_x = outward((r.left + r.right) / 2),
              middle_y = outward((r.top + r.bottom) / 2);
    struct side {
      const char* name;
      spot first;
      int dx, dy;
    };
    std::vector<std::string> found;
    for (const side& at : {side{"left", {outward(r.left), middle_y}, 1, 0},
                           side{"right", {inward(r.right) - 1, middle_y}, -1, 0},
                           side{"top", {middle_x, outward(r.top)}, 0, 1},
                           side{"bottom", {middle_x, inward(r.bottom) - 1}, 0, -1}}) {
      for (int n = -2; n <= 2; ++n) {
        const spot first{at.first.x + n * at.dy, at.first.y + n * at.dx};
        const double covered = border_across(first, at.dx, at.dy, box.border);
        if (covered < box.width / 2) {
          found.push_back(cat(at.name, " at ", n, " covers ", std::lround(100 * covered), "%"));
        }
      }
    }
    return found;
  }

  /// The pixels on the edges of `box` that show more than the two colours that meet there: on its
  /// outer edge its border and what lies behind it, as `behind` shows, and on its inner edge its
  /// border and its fill. Along the straight parts of its sides, or by their middle if they have
  /// none; a pixel that both edges cross is left out.
  std::vector<std::string> fringes(const looks& behind, const bordered& box) const {
    struct side {
      const char* name;
      float edge;
      int inward;
      bool across_rows;
    };
    const region& r = box.place;
    std::vector<std::string> found;
    for (const side& at : {side{"top", r.top, 1, true}, side{"bottom", r.bottom, -1, true},
                           side{"left", r.left, 1, false}, side{"right", r.right, -1, false}}) {
      const float from = at.across_rows ? r.left : r.top, to = at.across_rows ? r.right : r.bottom;
      const int first = outward(std::min(from + box.radius, (from + to) / 2));
      const int last = std::max(inward(to - box.radius), first + 1);
      const float within = at.edge + static_cast<float>(at.inward) * box.width;
      const bool ahead = at.inward > 0;
      const int outer = ahead ? outward(at.edge) : inward(at.edge) - 1;
      const int inner = ahead ? outward(within) : inward(within) - 1;
      const bool outer_is_border = ahead ? within >= outer + 1 : within <= outer;
      const bool inner_is_border = ahead ? inner >= at.edge : inner + 1 <= at.edge;
      for (int n = first; n < last; ++n) {
        const auto pixel = [&](int across) {
          return at.across_rows ? spot{n, across} : spot{across, n};
        };
        if (outer_is_border && !mixes(pixel(outer), box.border, behind.colour(pixel(outer)))) {
          found.push_back(cat(at.name, " outside at ", n));
        }
        if (inner_is_border && !mixes(pixel(inner), box.border, box.fill)) {
          found.push_back(cat(at.name, " inside at ", n));
        }
      }
    }
    return found;
  }

 private:
  static int inward(float edge) { return static_cast<int>(std::ceil(edge)); }
  static int outward(float edge) { return static_cast<int>(std::floor(edge)); }

  static bool stretch(int from, int to, const std::function<bool(int)>& holds) {
    for (int n = from, run = 0; n < to; ++n) {
      run = holds(n) ? run + 1 : 0;
      if (run == 3) return true;
    }
    return false;
  }

  int channel(spot at, int shift) const {
    return static_cast<int>(
        shot_.pixels.at(static_cast<std::size_t>(at.y * shot_.width + at.x)) >> shift & 0xff);
  }

  platform::color colour(spot at) const {
    const auto part = [&](int shift) { return static_cast<std::uint8_t>(channel(at, shift)); };
    return {part(16), part(8), part(0), 255};
  }

  /// Whether the pixel mixes the two colours and nothing else, but for what is alike, in red, green
  /// and blue: a pixel lighter or darker than both does not, nor does one with a share of a third.
  bool mixes(spot at, platform::color a, platform::color b) const {
    const int shifts[] = {16, 8, 0};
    const int from[] = {a.red, a.green, a.blue}, to[] = {b.red, b.green, b.blue};
    double along = 0, length = 0;
    for (int n = 0; n < 3; ++n) {
      along += (channel(at, shifts[n]) - from[n]) * (to[n] - from[n]);
      length += (to[n] - from[n]) * (to[n] - from[n]);
    }
    const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0;
    for (int n = 0; n < 3; ++n) {
      const double mixed = from[n] + share * (to[n] - from[n]);
      if (std::abs(channel(at, shifts[n]) - mixed) > alike) return false;
    }
    return true;
  }

  /// Whether the pixel is lighter or darker than both `a` and `b`, by more than `by`, in red,
  /// green or blue.
  bool beyond(spot at, spot a, spot b, int by) const {
    for (const int shift : {16, 8, 0}) {
      const int from_a = channel(at, shift) - channel(a, shift);
      const int from_b = channel(at, shift) - channel(b, shift);
      if ((from_a > by && from_b > by) || (from_a < -by && from_b < -by)) return true;
    }
    return false;
  }

  /// How many pixels the border covers across an edge, going inward by (dx, dy) from `first`, the
  /// first pixel that the box may cover. Each of those pixels mixes what lies outside, the border
  /// over it, and what lies well within.
  double border_across(spot first, int dx, int dy, platform::color border) const {
    const platform::color outside = colour({first.x - dx, first.y - dy});
    const platform::color within = colour({first.x + 5 * dx, first.y + 5 * dy});
    const auto rgb = [](platform::color c) {
      return std::array<double, 3>{1.0 * c.red, 1.0 * c.green, 1.0 * c.blue};
    };
    const auto o = rgb(outside), w = rgb(within), b = rgb(border);
    const double opacity = border.alpha / 255.0;
    double total = 0;
    for (int n = 0; n < 3; ++n) {
      const auto p = rgb(colour({first.x + n * dx, first.y + n * dy}));
      // What lies within, and shares of what lies outside and of the border, by least squares.
      double uu = 0, uv = 0, vv = 0, ur = 0, vr = 0;
      for (int c = 0; c < 3; ++c) {
        const double u = o[c] - w[c], v = o[c] + opacity * (b[c] - o[c]) - w[c], r = p[c] - w[c];
        uu += u * u, uv += u * v, vv += v * v, ur += u * r, vr += v * r;
      }
      const double determinant = uu * vv - uv * uv;
      if (std::abs(determinant) < 1e-6) continue;
      total += std::clamp((uu * vr - uv * ur) / determinant, 0.0, 1.0);
    }
    return total;
  }

  bool stands_out(spot at, int dx, int dy) const {
    return beyond(at, {at.x - dx, at.y - dy}, {at.x + dx, at.y + dy}, alike);
  }

  /// Whether, going inward from the first pixel that the box may cover, one of the next three
  /// stands out from both the pixel beyond the edge and one well within.
  bool ridge(spot first, int dx, int dy) const {
    const spot outside{first.x - dx, first.y - dy}, within{first.x + 5 * dx, first.y + 5 * dy};
    for (int n = 0; n < 3; ++n) {
      if (beyond({first.x + n * dx, first.y + n * dy}, outside, within, faint)) return true;
    }
    return false;
  }

  platform::picture shot_;
};

region shrunk(const region& r, float by) {
  return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

/// A size of the window that zooms the stage by a fraction, and a language.
struct zoomed : game_fixture, testing::WithParamInterface<std::tuple<window_shape, int>> {
  const window_shape& shape() const { return std::get<0>(GetParam()); }

  void start() {
    companions = begin_with_companions(std::get<1>(GetParam()));
    arrange(shape());
  }

  /// The pixels of the window with `hidden` hidden, which would stand over a shape.
  looks without(const std::vector<node>& hidden) {
    for (const node& one : hidden) one.hide();
    robot().step();
    looks shot(robot().screenshot());
    for (const node& one : hidden) one.show();
    return shot;
  }

  /// How many pixels of the window a unit of `scaled` covers.
  float zoom(const node& scaled) {
    const region place = robot().place(scaled);
    return (place.right - place.left) / scaled.width();
  }

  /// What the window shows of the box, whose corners have that radius in its own units.
  bordered look_of(const node& box, float radius) {
    const float pixels = zoom(box);
    return {robot().place(box), radius * pixels, box.border_width() * pixels, box.border_color(),
            box.fill()};
  }

  /// The chosen card, by the edge of the column to which it is scrolled: the strip then stands
  /// for it at the other edge.
  std::vector<std::pair<int, float>> strips() const {
    return {{companions.back(), node::top}, {companions.front(), node::bottom}};
  }

  node show_strip(int chosen, float scrolled) {
    w().set_act(chosen);
    robot().step(2);
    at("crect").scroll_to(scrolled);
    robot().step(2);
    return at("crect/marker");
  }

  /// What lies over the frame of the strip.
  static std::vector<node> over_strip(const node& marker) {
    return {marker.find("Text"), marker.find("icon")};
  }

  void expect_drawn_whole() {
    // The rows of the player panel that yang can raise: pills of a darker shade, with a fine
    // border.
    for (const char* row : {"text2", "text3", "bt0", "bt1", "bt2"}) {
      const node upgrade = at(cat("lrect/content/", row));
      EXPECT_THAT(without(upgrade.children()).broken_lines(shrunk(robot().place(upgrade), 3)),
                  IsEmpty())
          << "the row " << row << " of the player panel";
    }

    // The strip that stands in for the chosen card above or below the view, lacquer edged in gold.
    for (const auto& [chosen, scrolled] : strips()) {
      const node marker = show_strip(chosen, scrolled);
      ASSERT_TRUE(marker.shown());
      const region strip = robot().place(marker);
      const looks bare = without(over_strip(marker));
      const char* where = scrolled == node::top ? "below" : "above";
      EXPECT_THAT(bare.broken_lines(shrunk(strip, 3)), IsEmpty()) << "the strip " << where;
      EXPECT_TRUE(bare.same_beyond(without({at("crect/content")}), robot().place(at("crect"))))
          << "the cards show beyond the column, with the strip " << where;
      EXPECT_THAT(bare.gaps_in_border(strip, corner * zoom(marker)), IsEmpty())
          << "the strip " << where;
    }

    // The cards, whose sides lie along the edges of the column.
    at("crect").scroll_to(node::top);
    robot().step(2);
    for (const std::string& name : {std::string("actbt0"), cat("p", companions.front())}) {
      const node card = at(cat("crect/content/", name));
      const node box = card.find("frame");
      EXPECT_THAT(looks(robot().screenshot()).thinned_sides(look_of(box, corner)), IsEmpty())
          << "the card " << name;
    }

    // The pale halo behind the face on a person panel.
    g->game.view().showinfo(companions.front());
    robot().step(2);
    const node face = at("info/content/face");
    const region frame = robot().place(face);
    EXPECT_THAT(without({face}).broken_lines(shrunk(frame, (frame.right - frame.left) / 10)),
                IsEmpty())
        << "the halo";
    click("infobackbt/bt0");

    // The gold pills of the prices in the shop.
    click("sysbt/bt1");
    at("item/content/bg3").show();
    robot().step(2);
    for (int n = 0; n < 6; ++n) {
      const node good = at(cat("item/content/bg3/bt", n));
      EXPECT_THAT(
          without({good.find("text1")}).broken_lines(shrunk(robot().place(good.find("price")), 2)),
          IsEmpty())
          << "the price " << n;
    }
  }

  void expect_borders_to_meet_only_their_neighbours() {
    // The strip, gold between the night and lacquer.
    for (const auto& [chosen, scrolled] : strips()) {
      const node marker = show_strip(chosen, scrolled);
      const node frame = marker.find("frame");
      std::vector<node> hidden = over_strip(marker);
      const looks bare = without(hidden);
      hidden.push_back(frame);
      EXPECT_THAT(bare.fringes(without(hidden), look_of(frame, corner)), IsEmpty())
          << "the strip " << (scrolled == node::top ? "below" : "above");
    }

    // The knobs of the sliders on the creation screen, gold in a ring of the night.
    const node creation = at("startgame");
    creation.show();
    robot().step(2);
    for (const char* row : {"face7", "face9", "face10"}) {
      const node knob = at(cat("startgame/content/", row, "/Slider/knob"));
      const looks bare(robot().screenshot());
      EXPECT_THAT(bare.fringes(without({knob}), look_of(knob, knob.width() / 2)), IsEmpty())
          << "the knob of " << row;
    }
    creation.hide();
  }

  std::vector<int> companions;
};

struct shapes : zoomed {
  shapes() { start(); }
};

TEST_P(shapes, are_drawn_whole) { expect_drawn_whole(); }

TEST_P(shapes, have_borders_that_meet_only_their_neighbours) {
  expect_borders_to_meet_only_their_neighbours();
}

TEST_P(shapes, hold_pictures_only_while_shown) {
  // What is shown overlaps, a panel under its rows and cards, but not three deep over the whole
  // window; the hidden screens would hold many times that.
  const window_shape& shape = std::get<0>(GetParam());
  const long window = long{shape.width} * shape.height;
  robot().draw();
  EXPECT_LT(robot().picture_pixels(), 3 * window) << "on the main screen";
  for (const char* opener : {"sysbt/bt0", "sysbt/bt1", "rrect/logbt"}) {
    click(opener);
    const looks shown(robot().screenshot());
    EXPECT_LT(robot().picture_pixels(), 3 * window) << "with the screen of " << opener;
    // A change of size paints every box anew.
    robot().resize(shape.width + 1, shape.height);
    robot().resize(shape.width, shape.height);
    EXPECT_EQ(shown.unlike(looks(robot().screenshot())), 0) << "the screen of " << opener;
    click("backbt/bt0");
  }
  robot().draw();
  EXPECT_LT(robot().picture_pixels(), 3 * window) << "back on the main screen";
}

/// The same at a pixel ratio of one and a half. The ratio is the process's own, and is fixed as its
/// first window opens: a test of these that runs beside others runs again alone, in a process of
/// its own.
struct dense_shapes : zoomed {
  static constexpr double ratio = 1.5;

  void SetUp() override {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.test_to_run_count() == 1) {
      setenv("QT_SCALE_FACTOR", std::to_string(ratio).c_str(), 1);
      start();
      ASSERT_EQ(robot().screenshot().width, std::lround(ratio * shape().width)) << "the ratio";
      return;
    }
    apart = true;
    const testing::TestInfo& test = *tests.current_test_info();
    const outcome alone =
        shell(cat("QT_SCALE_FACTOR=", std::to_string(ratio), " '",
                  std::filesystem::read_symlink("/proc/self/exe").string(), "' --gtest_filter='",
                  test.test_suite_name(), ".", test.name(), "'"));
    EXPECT_EQ(alone.exit_code, 0) << alone.output;
    // A filter that matched nothing would pass as well.
    EXPECT_THAT(alone.output, ::testing::HasSubstr("[  PASSED  ] 1 test.")) << alone.output;
  }

  bool apart = false;
};

TEST_P(dense_shapes, are_drawn_whole) {
  if (!apart) expect_drawn_whole();
}

TEST_P(dense_shapes, have_borders_that_meet_only_their_neighbours) {
  if (!apart) expect_borders_to_meet_only_their_neighbours();
}

std::string size_and_language(const testing::TestParamInfo<shapes::ParamType>& info) {
  const auto& [shape, language] = info.param;
  return cat(shape.width, "x", shape.height,
             shape.layout == platform::orientation::portrait ? "_portrait" : "_landscape",
             language == dns::english ? "_english" : "_chinese");
}

/// Each of the sizes, in both languages.
template <class... Shapes>
auto in_both_languages(Shapes... sizes) {
  return testing::Combine(testing::Values(sizes...), testing::Values(dns::english, dns::chinese));
}

constexpr auto landscape = platform::orientation::landscape;
constexpr auto portrait = platform::orientation::portrait;

INSTANTIATE_TEST_SUITE_P(
    zoomed, shapes,
    in_both_languages(window_shape{1000, 560, landscape}, window_shape{560, 1000, portrait},
                      window_shape{1100, 620, landscape}, window_shape{1280, 720, portrait},
                      window_shape{800, 450, landscape}, window_shape{450, 800, portrait}),
    size_and_language);

INSTANTIATE_TEST_SUITE_P(
    zoomed, dense_shapes,
    in_both_languages(window_shape{720, 1280, landscape}, window_shape{720, 1280, portrait},
                      window_shape{1000, 560, landscape}, window_shape{1000, 560, portrait},
                      // Two pixels of the display to a unit of the stage.
                      window_shape{1708, 960, landscape}, window_shape{960, 1708, portrait}),
    size_and_language);

}  // namespace
}  // namespace annals
