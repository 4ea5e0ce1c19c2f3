#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace platform {

/// A rectangle of the window, in its pixels.
struct region {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool overlaps(const region& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool holds(const region& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

/// A user's hands and eyes for a window off screen, and its clock: tests and tools play through it.
/// Its events are real ones, so whatever lies over a button takes the click.
class robot {
 public:
  explicit robot(window& target);
  ~robot();

  /// Lets frames of 1/60 s pass, for tasks and animations alike.
  void step(int frames = 1);
  void wait(double seconds);

  /// Scrolls `target` into view and clicks its middle. Throws when it is hidden.
  void click(const node& target);
  /// `across` is the share of the target's width from its left edge.
  void press(const node& target, float across = 0.5f);
  void release();
  void hover(const node& target);
  /// Presses, moves by that much and lets go.
  void drag(const node& target, float right, float down);
  /// The same with a finger on a touch screen. No distance makes it a tap.
  void swipe(const node& target, float right, float down);
  /// Positive notches scroll down.
  void wheel(const node& target, int notches);
  /// Clicks an input field and replaces its text through the input method.
  void type(const node& field, std::string_view text);
  /// The same for the field that has the focus, if one has.
  void type(std::string_view text);
  void press_back_key();
  void change_focus(bool has_focus);
  void press_close_button();
  void resize(int width, int height);

  /// Where `target` is drawn, as the screenshot shows it.
  region place(const node& target);
  picture screenshot();
  void save_screenshot(const std::filesystem::path& png);
  /// Draws what has changed since the last time, as a frame on a display would.
  void draw();
  /// How often the window has been drawn.
  int repaints() const;
  /// How many objects the scene holds.
  int objects() const;
  /// How many pixels the pictures of the scene's painted boxes hold.
  long picture_pixels() const;
  /// The shown buttons, sliders and input fields at and below `within`.
  std::vector<node> controls(const node& within) const;
  /// The texts of the shown labels that do not fit their place.
  std::vector<std::string> clipped_labels();

 private:
  class parts;
  std::unique_ptr<parts> parts_;
};

}  // namespace platform
