#pragma once

#include <functional>

#include "screens/stage.h"

namespace annals {

/// Shows the chooser, whose buttons pass their language's number to `chosen`. On the first run it
/// is the title page, and cannot be dismissed.
void show_language_chooser(const stage& scene, bool can_be_dismissed,
                           std::function<void(int)> chosen);

}  // namespace annals
