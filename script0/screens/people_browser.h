#pragma once

#include "screens/context.h"

namespace annals {

/// Everyone the player knows, by sect.
class people_browser {
 public:
  explicit people_browser(screen_context& context);

  void showpeople();

 private:
  screen_context& c_;
};

}  // namespace annals
