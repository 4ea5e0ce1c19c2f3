#pragma once

#include <string>
#include <string_view>

#include "platform/window.h"

namespace annals {

using platform::node;

/// The scene as the screens see it: its layers, its sounds, and what all full screens do alike.
class stage {
 public:
  explicit stage(platform::window& window);

  const node root;     ///< Holds the four areas of the main screen.
  const node this1;    ///< Holds the full screens and the dialogs.
  const node canvas3;  ///< The language chooser.
  const node canvas4;  ///< The progress bar of loading and saving.

  /// Binds a click that plays the button sound and then does `work`.
  void on_click(const node& button, node::action work) const;
  /// The same, and writes `text` on the button's label.
  void set_button(const node& button, std::string_view text, node::action work) const;
  /// Binds a click that does nothing, not even sound, while `allowed` says no.
  void on_click_if(const node& button, std::function<bool()> allowed, node::action work) const;

  void playsebt() const;
  void playse(std::string_view file) const;
  void playbgm(std::string_view file) const;
  /// From 0 to 1.
  void set_music_volume(float volume) const;
  void set_sound_volume(float volume) const;

  /// Shows or hides the panels that a full screen replaces.
  void switchsysbt(bool shown) const;
  /// Puts `screen` in their place, under the back bar titled with the text of `title_key`. Its
  /// button runs `on_back`, if there is one, and undoes all this.
  void open_full_screen(const node& screen, std::string title_key, node::action on_back = {}) const;
  /// Words the back bar again, after a change of language.
  void reword_back_bar() const;
  /// Takes the main screen and every screen and dialog away.
  void clear() const;

  /// Chooses the layout with its background and insets. The window's shape is the application's.
  void arrange(platform::orientation shape) const;
  /// Lifts a fade from whatever is shown.
  void showmask() const;
  /// Appends to the diagnostic console.
  void showerr0(std::string_view text) const;
  /// How wide a text is in the type of the chronicle.
  float line_width(std::string_view plain) const { return ruler_.measure(plain); }

 private:
  void label_back_bar(const node& bar) const;

  platform::window& window_;
  node ruler_;
  /// Of the full screen that is open.
  mutable std::string title_key_;
};

/// Fills a progress bar to value / maximum, but never beyond its ends.
void fill_bar(const node& bar, float value, float maximum);

}  // namespace annals
