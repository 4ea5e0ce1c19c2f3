#pragma once

#include <map>

#include "history/pattern.h"

namespace annals::history {

/// What makes a line take its second form.
enum class condition {
  never,
  names_an_apprentice,  ///< Its subject is, at this moment, the player's apprentice.
  master_is_player,     ///< The master that it names is the player, who cannot be linked.
  about_the_pet,        ///< Rather than about the sword soul.
};

/// How one type of event is told.
struct line_template {
  pattern usual;
  condition when = condition::never;
  pattern instead;
};

/// The template of every type of event.
const std::map<event, line_template>& templates();

}  // namespace annals::history
