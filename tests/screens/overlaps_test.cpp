// What is drawn over something else hides it whole, or keeps clear of it, at every size.

#include "support/game_fixture.h"

namespace annals {
namespace {

using platform::cat;
using platform::region;

// Two landscape sizes, and the first of them turned upright.
constexpr window_shape shapes[] = {
    {1280, 720, platform::orientation::landscape},
    {1000, 560, platform::orientation::landscape},
    {720, 1280, platform::orientation::portrait},
};

/// Played in each language.
struct overlaps : game_fixture, testing::WithParamInterface<int> {
  overlaps() { companions = begin_with_companions(GetParam()); }

  /// Whether the window looks the same within `where` with `beneath` drawn and hidden.
  bool shows_nothing_of(const node& beneath, const region& where) {
    // Compares two screenshots that differ only in whether `beneath` is drawn. It must be shown at
    // the call, and it is shown again on return.
    const platform::picture with = robot().screenshot();
    beneath.hide();
    const platform::picture without = robot().screenshot();
    beneath.show();
    // Edges are rounded outwards, so a pixel covered only in part counts too: 10.4 to 20.2 checks
    // pixels 10 to 20. Both ends are held within the picture, which keeps the index below in range
    // for a region that reaches past the window.
    const auto from = [](float edge) { return std::max(0, static_cast<int>(std::floor(edge))); };
    const auto to = [](float edge, int end) {
      return std::min(end, static_cast<int>(std::ceil(edge)));
    };
    for (int y = from(where.top); y < to(where.bottom, with.height); ++y) {
      for (int x = from(where.left); x < to(where.right, with.width); ++x) {
        const std::size_t n = static_cast<std::size_t>(y * with.width + x);
        if (with.pixels[n] != without.pixels[n]) return false;
      }
    }
    return true;
  }

  std::vector<int> companions;
};

TEST_P(overlaps, the_date_on_a_person_panel_hides_the_bar_that_it_is_drawn_over) {
  for (const window_shape& shape : shapes) {
    SCOPED_TRACE(cat(shape.width, " x ", shape.height));
    arrange(shape);
    const int id = companions.front();
    // The same panel opens over two different screens, and the bar beneath it is a different one
    // in each.
    const struct {
      const char* from;
      std::vector<std::string> clicks;
      const char* bar;
    } openings[] = {
        {"the main screen", {cat("crect/content/p", id, "/namebt")}, "sysbt"},
        {"the browser",
         {"sysbt/bt0", "people/content/bt0", cat("people/content/bg0/bt", id)},
         "backbt"},
    };
    for (const auto& [from, clicks, bar] : openings) {
      SCOPED_TRACE(from);
      for (const std::string& path : clicks) {
        click(path);
        robot().step(2);
      }
      ASSERT_TRUE(shown("info"));
      const node date = at("info/content/datetext");
      EXPECT_FALSE(robot().place(date).overlaps(robot().place(at("infobackbt/bt0"))));
      EXPECT_TRUE(shows_nothing_of(at(bar), robot().place(at(bar))))
          << "the dimmed bar shows beside the date";
      // The opposite check: hiding the date must change the picture. Otherwise the check above
      // could pass with the date itself covered.
      EXPECT_FALSE(shows_nothing_of(date, robot().place(date))) << "the date is hidden";
      click("infobackbt/bt0");
      // Opened from the browser, the panel uncovers the browser when it closes, and that has to be
      // closed too before the next opening starts from the main screen.
      if (shown("backbt")) click("backbt/bt0");
    }
  }
}

TEST_P(overlaps, the_close_mark_of_a_tip_lies_on_the_tip) {
  for (const window_shape& shape : shapes) {
    SCOPED_TRACE(cat(shape.width, " x ", shape.height));
    arrange(shape);
    click("sysbt/bt2");
    click("config/content/text10/bt1");
    // Confirming without having typed anything brings up the tip whose mark is measured here. The
    // assertion on its text makes sure that no other tip is measured.
    click("signin/Image/yesbt");
    ASSERT_EQ(text("helps/Image/Text"), dns::af["wrongpw2"]);
    const region mark = robot().place(at("helps/Image/close"));
    EXPECT_TRUE(robot().place(at("helps/Image")).holds(mark));
    EXPECT_FALSE(mark.overlaps(robot().place(at("helps/Image/Text"))));
    EXPECT_FALSE(mark.overlaps(robot().place(at("signin/Image/bt0"))));
    // Closes the tip, the dialog and the screen in turn, from the top down, so that the next shape
    // starts from the main screen.
    click("helps");
    click("signin/Image/nobt");
    click("backbt/bt0");
  }
}

TEST_P(overlaps, no_card_shows_beside_the_strip_that_stands_for_one_out_of_view) {
  for (const window_shape& shape : shapes) {
    SCOPED_TRACE(cat(shape.width, " x ", shape.height));
    arrange(shape);
    const struct {
      int chosen;
      // The last companion with the column at its top puts the strip below, and the first with the
      // column at its bottom puts it above.
      float scrolled;
    } cases[] = {{companions.back(), node::top}, {companions.front(), node::bottom}};
    for (const auto& [chosen, scrolled] : cases) {
      w().set_act(chosen);
      robot().step(2);
      at("crect").scroll_to(scrolled);
      robot().step(2);
      ASSERT_TRUE(shown("crect/marker"));
      // Hides all the cards at once, so a card showing anywhere within the strip's place changes a
      // pixel.
      EXPECT_TRUE(shows_nothing_of(at("crect/content"), robot().place(at("crect/marker"))))
          << (scrolled == node::top ? "below" : "above");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(languages, overlaps, testing::Values(dns::english, dns::chinese));

}  // namespace
}  // namespace annals
