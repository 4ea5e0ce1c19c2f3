#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/picture.h"

class QQuickItem;

namespace platform {

/// A cheap handle to one object of the scene, which knows when that object is gone. Like a pointer,
/// a const handle can change its object. Asking anything of an object that is gone throws, and so
/// does asking for what the object cannot do, such as the text of a panel.
///
/// Only named objects count: a path or a list of children looks through the unnamed ones, so a
/// scene may wrap its objects in whatever its layout needs.
class node {
 public:
  using action = std::function<void()>;

  node() = default;
  explicit node(QQuickItem* item);

  /// Whether the object still exists.
  explicit operator bool() const;
  bool operator==(const node& other) const;

  // The tree

  std::string name() const;
  /// The object at a path such as "content/bt0/Text". Throws when there is none.
  node find(std::string_view path) const;
  /// The same, but an empty handle when there is none.
  node try_find(std::string_view path) const;
  node parent() const;
  std::vector<node> children() const;
  /// Appends a copy of "scene/templates/<pattern>.qml", named `name` or else after the template.
  node add(std::string_view pattern, std::string_view name = {}) const;
  /// Makes the object the last child of `new_parent`, which may be its present parent.
  void attach_to(const node& new_parent) const;
  /// Gone at once for every handle. Safe from inside the object's own click.
  void destroy() const;
  void destroy_children() const;

  // Look

  /// An object that is "modal" calls off a press that is under way, which would reach behind it.
  void show(bool on = true) const;
  void hide() const { show(false); }
  /// Whether neither the object nor anything above it is hidden.
  bool shown() const;
  void set_color(color tint) const;
  color tint() const;
  /// Of a box: its colour, and the colour and width of its border, in the units of the box.
  color fill() const;
  color border_color() const;
  float border_width() const;
  void set_picture(const picture& pixels) const;
  /// What the object shows, with its corners rounded; empty when it shows none.
  picture shown_picture() const;
  /// Starts a named animation state from its beginning.
  void play(std::string_view state) const;
  std::string animation() const;

  // Geometry, in the units of the parent and downward from its top left corner

  float x() const;
  float y() const;
  float width() const;
  float height() const;
  void set_position(float x, float y) const;
  void set_width(float width) const;
  void set_height(float height) const;
  /// Of a label: its text on one line. Of a list: its children.
  float preferred_width() const;
  /// Of a label: its text wrapped to its width. Of a list: its children.
  float preferred_height() const;

  // Labels and input fields

  /// A label understands line breaks, "<color=#RRGGBB>", "<color=#RRGGBBAA>" and "</color>", and
  /// shows all else literally. An input field takes the text as it is.
  void set_text(std::string_view text) const;
  std::string text() const;
  /// How wide `plain` would be on one line in this label's type.
  float measure(std::string_view plain) const;

  // Buttons. An action replaces the one before it, and an exception in it is logged.

  void on_click(action work) const;
  void on_press(action work) const;
  void on_release(action work) const;
  /// Runs the click action as a click would: only when the button is shown and interactable.
  void click() const;
  /// Buttons inside this one stay as they are.
  void set_interactable(bool on) const;
  bool interactable() const;

  // Sliders, and progress bars, whose value is the filled share of their width

  void set_value(float value) const;
  float value() const;
  /// Runs when the user moves the slider, and not for `set_value`.
  void on_slide(std::function<void(float)> work) const;

  // Scroll views

  static constexpr float top = 1;
  static constexpr float bottom = 0;
  /// From `bottom` to `top`.
  void scroll_to(float position) const;
  /// `bottom` when all of the content is in view.
  float scroll_position() const;
  /// How much taller the content is than the view; 0 when it fits.
  float overflow() const;

  /// For the platform layer's own use.
  QQuickItem& item() const;

 private:
  struct link;
  std::shared_ptr<const link> link_;
};

}  // namespace platform
