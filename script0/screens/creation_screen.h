#pragma once

#include <functional>
#include <string>

#include "screens/context.h"

namespace annals {

/// Where the player names her character and chooses her birthday and her looks.
class creation_screen {
 public:
  /// `confirm` is handed the name as it was typed. Whoever accepts it calls `close`.
  creation_screen(screen_context& context, std::function<void(const std::string&)> confirm);

  void open();
  /// Hides the screen and empties its preview.
  void close();

 private:
  void wire_birthday() const;
  void wire_looks() const;
  void refresh_birthday() const;
  /// Draws the preview, and the choices that it is made of.
  void startface() const;
  void clearstartface() const;

  screen_context& c_;
  std::function<void(const std::string&)> confirm_;
  node content_;
};

}  // namespace annals
