#pragma once

#include "screens/context.h"

namespace annals {

/// The buttons that open the full screens.
class system_bar {
 public:
  struct destinations {
    node::action showpeople, showitem, showconfig, showranking;
  };

  system_bar(screen_context& context, destinations open)
      : c_(context), open_(std::move(open)), bar_(context.scene.root.find("sysbt")) {}

  void showsysbt() const;
  /// Offers the ranking once the world is large enough for it to mean something.
  void refresh_ranking_button() const;

 private:
  screen_context& c_;
  destinations open_;
  node bar_;
};

}  // namespace annals
