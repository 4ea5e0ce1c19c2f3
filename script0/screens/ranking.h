#pragma once

#include "screens/context.h"

namespace annals {

/// The strongest and the youngest of each realm.
class ranking_screen {
 public:
  explicit ranking_screen(screen_context& context);

  void showranking();

 private:
  screen_context& c_;
};

}  // namespace annals
