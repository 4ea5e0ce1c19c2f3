#pragma once

#include "screens/context.h"
#include "screens/tabs.h"

namespace annals {

/// Everyone the player knows, by sect.
class people_browser {
 public:
  explicit people_browser(screen_context& context);

  void showpeople();

 private:
  /// Shows the screen under its back bar.
  void showpeople1();
  void bind_dead_toggle();
  void switchsd();
  /// Unfolds the sect with that number, and folds the others.
  void refreshpeople(int page);
  void showpeoplerect(int page);

  screen_context& c_;
  node screen_, dead_toggle_;
  tabs sects_;
  bool showdead_ = true;
  int sdpage_ = tabs::none;  ///< The sect that was listed last, and the only one that has cards.
};

}  // namespace annals
