/*
 * Runs the game's scene in an offscreen window, with a robot in the place of the player and the
 * system. Tests reach nodes by path, change them or attach actions, let the robot click, scroll or
 * resize, and then read the nodes back. Every test starts with the feed shown and one step done,
 * and fails at the end if the scene has given warnings.
 */
#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/core/markup.h"
#include "platform/robot.h"

namespace platform {
namespace {

/// The game's own scene, with no game behind it.
struct scene : testing::Test {
  scene() {
    feed.show();
    robot.step();
  }
  void TearDown() override { EXPECT_EQ(scene_warnings(), 0); }

  node add_row(float height) {
    const node row = list.add("event1");
    row.set_height(height);
    return row;
  }

  // Members are built in this order and must stay in it: the robot needs the window, and each node
  // is found through one declared before it.
  platform::window window{"test", display::offscreen};
  platform::robot robot{window};
  node feed = window.scene().find("Canvas/root/rrect");
  node view = feed.find("rect");
  node list = view.find("content");
  node button = feed.find("logbt");
};

TEST(markup, knows_colours_and_line_breaks_and_nothing_else) {
  // Alpha moves from the end to the front, so #11223380 becomes #80112233. A malformed colour
  // stays visible as text together with its closing tag. Of three spaces in a row the first stays
  // plain and the other two become non-breaking, as do those at either end.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FFD1D1>a</color>\nb", "<font color=\"#FFD1D1\">a</font><br>b"},
      {"<color=#11223380>a</color>", "<font color=\"#80112233\">a</font>"},
      {"<img src=x>&amp;", "&lt;img src=x&gt;&amp;amp;"},
      {"<color=#12\">a</color>", "&lt;color=#12\"&gt;a&lt;/color&gt;"},
      {" a   b ", "&nbsp;a &nbsp;&nbsp;b&nbsp;"},
  };
  for (const auto& [text, styled] : cases) EXPECT_EQ(styled_text(text), styled);
}

TEST_F(scene, shows_foreign_markup_at_its_full_width) {
  const node label = list.add("text0");
  label.set_text("<color=#FFD1D1FF><b>&lt;</color> x");
  // Only the colour tags vanish from the width; the foreign tag and the entity are measured as the
  // characters they are. `text` still returns what was set.
  EXPECT_NEAR(label.preferred_width(), label.measure("<b>&lt; x"), 1);
  EXPECT_EQ(label.text(), "<color=#FFD1D1FF><b>&lt;</color> x");
}

TEST_F(scene, shrinks_a_long_label_and_reports_one_that_still_overflows) {
  button.find("Text").set_text(std::string(22, 'x'));
  EXPECT_THAT(robot.clipped_labels(), testing::IsEmpty());
  button.find("Text").set_text(std::string(80, 'x'));
  EXPECT_THAT(robot.clipped_labels(), testing::SizeIs(1));
}

TEST_F(scene, throws_for_what_is_missing) {
  // `try_find` answers with an empty handle where `find` throws.
  EXPECT_FALSE(feed.try_find("rect/nothing/Text"));
  EXPECT_FALSE(feed.try_find("content")) << "a path does not look through named objects";
  EXPECT_THROW(feed.find("nothing"), std::out_of_range);
  EXPECT_THROW(feed.set_text("a panel has none"), std::out_of_range);
  EXPECT_THROW(list.add("no such template"), std::runtime_error);
  EXPECT_THROW(window.audio("se").play("se/no such clip"), std::exception);
}

TEST_F(scene, lets_a_button_destroy_itself_and_every_handle_know) {
  const node link = add_row(60).add("namebt0");
  const node label = link.find("Text");
  label.set_text("gone");
  // The action destroys the row that holds its own button, so the click must survive losing its
  // node. Handles go empty at once, inside the action, not at the next step.
  link.on_click([&] {
    list.destroy_children();
    EXPECT_FALSE(label);
  });
  robot.click(link);
  robot.step();
  EXPECT_FALSE(link);
  EXPECT_THROW(label.text(), std::out_of_range);
  EXPECT_THAT(list.children(), testing::IsEmpty());
}

TEST_F(scene, runs_only_the_last_action_and_only_when_the_button_can_be_reached) {
  int first = 0, second = 0;
  button.on_click([&] { ++first; });
  button.on_click([&] { ++second; });
  // Of the three clicks only this one counts: the second meets a disabled button, the third a
  // waiting icon that covers it.
  robot.click(button);
  button.set_interactable(false);
  robot.click(button);
  button.set_interactable(true);
  window.scene().find("Canvas/this1/waiticon").show();
  robot.click(button);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(scene, survives_an_exception_in_a_click) {
  // The counter may already stand above zero, so the difference is compared. The second click
  // shows that the button still works after the first exception.
  const int before = swallowed_errors();
  button.on_click([] { throw std::runtime_error("meant to fail"); });
  robot.click(button);
  robot.click(button);
  EXPECT_EQ(swallowed_errors() - before, 2);
}

TEST_F(scene, scrolls_by_position_wheel_and_drag) {
  add_row(100);
  EXPECT_EQ(view.overflow(), 0);
  add_row(3000);
  view.scroll_to(node::top);
  EXPECT_EQ(view.scroll_position(), node::top);
  robot.wheel(view, 2);
  const float wheeled = view.scroll_position();
  EXPECT_LT(wheeled, node::top);
  robot.drag(view, 0, -150);
  EXPECT_LT(view.scroll_position(), wheeled);
  // Lets the movement from the drag die down before the wheel is used again. A hundred notches go
  // far past the end, and the list must stop at the bottom.
  robot.wait(3);
  robot.wheel(view, 100);
  EXPECT_NEAR(view.scroll_position(), node::bottom, 1e-3);
}

TEST_F(scene, reaches_the_bottom_of_a_list_that_barely_overflows) {
  const node row = add_row(3000);
  // Overflow plus visible height is the full height of the content as shown; divided by the row's
  // own height it gives the scale between the two. With a view of 600 and an overflow of 5400,
  // 3000 gives a scale of 2, and an excess of 0.4 needs a row of 300.2.
  const float zoom = (view.overflow() + view.height()) / row.height();
  for (const float excess : {0.4f, 1.4f, 2.4f}) {
    row.set_height((view.height() + excess) / zoom);
    view.scroll_to(node::bottom);
    EXPECT_EQ(view.scroll_position(), node::bottom) << excess;
  }
}

TEST_F(scene, takes_clicks_at_any_size_of_the_window) {
  int clicks = 0;
  button.on_click([&] { ++clicks; });
  // A very wide, low window moves and scales the layout, so the robot has to hit the button at its
  // new place.
  robot.resize(1900, 500);
  robot.click(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(robot.screenshot().width, 1900);
}

TEST_F(scene, passes_on_what_the_system_says) {
  std::string heard;
  // All three handlers write to one string, so the check covers the order of the calls as well as
  // their number.
  window.listen({.focus_changed = [&](bool has_focus) { heard += has_focus ? "in " : "out "; },
                 .back_key = [&] { heard += "back "; },
                 .close_button = [&] { heard += "close"; }});
  robot.change_focus(false);
  robot.change_focus(true);
  robot.press_back_key();
  robot.press_close_button();
  EXPECT_EQ(heard, "out in back close");
}

}  // namespace
}  // namespace platform
