#pragma once

#include <filesystem>

#include "startup/saves/save_set.h"

namespace annals {

/// A data folder of the game, opened by a tool and locked against the game meanwhile.
class data_folder {
 public:
  /// Throws when the folder cannot be used or is in use.
  data_folder(simulation& w, const std::filesystem::path& path) : disk_(path), lock_(path), w_(w) {}

  /// Loads the saves, without catching up. False when there are none; throws, having changed
  /// nothing, when there are files but no generation loads.
  bool load();
  void save();
  /// Makes way for a new world.
  void set_aside() { saves_.set_aside(); }

  double load_seconds = 0;
  double save_seconds = 0;  ///< Of the last save.

 private:
  platform::disk_files disk_;
  platform::folder_lock lock_;
  simulation& w_;
  platform::preferences store_{disk_};
  identity owner_{store_};
  save_set saves_{w_, disk_, owner_};
};

/// Readies a world that has been loaded to be played, as the game does before its first tick.
void resume_life(simulation& w);

}  // namespace annals
