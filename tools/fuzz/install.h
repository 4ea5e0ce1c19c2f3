#pragma once

#include "platform/core/memory_files.h"
#include "platform/core/random.h"
#include "startup/saves/save_set.h"
#include "world/simulation.h"

namespace annals::fuzz {

using disk_image = platform::memory_files::contents;

/// A world and its data folder, in memory.
struct install {
  static constexpr std::string_view uuid = "0f8a6c1e-52b7-4d39-9a41-7c3e5b2d8f60";

  /// A folder that has its id and no saves.
  static disk_image fresh() { return {{"preferences.ini", platform::cat("uuid=", uuid)}}; }

  explicit install(const disk_image& image = fresh(), std::uint64_t seed = 1)
      : disk(image), dice(seed) {}

  void save() { saves.save("2031-04-09T21:05:00+08:00"); }

  platform::memory_files disk;
  platform::preferences store{disk};
  identity owner{store};
  platform::random_source dice;
  simulation w{dice};
  save_set saves{w, disk, owner};
};

}  // namespace annals::fuzz
