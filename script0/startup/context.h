#pragma once

#include "platform/core/clock.h"
#include "platform/core/task.h"
#include "startup/saves/save_set.h"
#include "startup/server_link.h"
#include "startup/startup_view.h"
#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {

/// Where a run of the game stands.
enum class run_stage {
  no_world,  ///< Before the first language is chosen, or after no save could be read.
  loading,
  creating,  ///< The creation screen is open.
  playing,
};

/// What the life cycle, the loader and the saver share.
struct startup_context {
  simulation& w;
  save_set& saves;
  platform::scheduler& tasks;
  const platform::wall_clock& clock;
  startup_view* view;
  server_link* server;
  run_stage stage = run_stage::no_world;

  /// The days between two autosaves, by the settings.
  int autosave_interval() const { return dns::savetime[w.sf[setting::savetime]]; }
};

}  // namespace annals
