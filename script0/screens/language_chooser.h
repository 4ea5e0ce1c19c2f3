#pragma once

#include <functional>

#include "screens/stage.h"

namespace annals {

/// Shows the chooser until a language is picked, and passes its number on. On the first run it is
/// the title page, which can be left only by choosing.
void show_language_chooser(const stage& scene, bool first_run, std::function<void(int)> chosen);

}  // namespace annals
