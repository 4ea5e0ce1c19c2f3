/*
 * Opens, saves and resumes a game from a tool: load and save time the work of the save set, and
 * resume_life readies the loaded world for ticking.
 */
#include "autoplay/data_folder.h"

#include <stdexcept>

#include "autoplay/measure.h"
#include "platform/core/clock.h"
#include "startup/loader.h"

namespace annals {

bool data_folder::load() {
  if (!saves_.has_files()) return false;
  load_seconds = seconds_of([this] {
    if (!saves_.load()) throw std::runtime_error("there are saves, but none of them can be read");
  });
  return true;
}

void data_folder::save() {
  // The save set works with this owner, so the id has to exist before it writes.
  if (owner_.uuid().empty()) owner_.make_uuid();
  save_seconds = seconds_of([this] { saves_.save(platform::system_wall_clock().timestamp()); });
}

void resume_life(simulation& w) {
  end_stray_marriages(w);
  w.column.showcrect();
  w.days.catch_up(0);
  w.days.savetime = dns::savetime[w.sf[setting::savetime]];
  w.days.set_onloop(true);
}

}  // namespace annals
