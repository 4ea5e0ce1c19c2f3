#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/memory_files.h"
#include "startup/saves/checksum.h"
#include "startup/saves/save_set.h"
#include "tables/texts.h"
#include "world/genesis.h"
#include "world/simulation.h"

namespace annals {

using disk_image = platform::memory_files::contents;

inline const std::string test_uuid = "0f8a6c1e-52b7-4d39-9a41-7c3e5b2d8f60";
inline const std::string test_time = "2031-04-09T21:05:00+08:00";
/// A folder that has its id and no saves.
inline const disk_image new_install{{"preferences.ini", "uuid=" + test_uuid + "\n"}};
/// The id of an install whose saves are not those of `test_uuid`.
inline const std::string another_uuid = "7d2e9b40-13c5-4f8a-b6e1-0a9c4d3f5e27";

/// Keeps the log to itself while it lives.
struct captured_log {
  captured_log() = default;
  captured_log(const captured_log&) = delete;
  ~captured_log() { platform::redirect_log(earlier); }

  std::vector<std::string> lines;
  platform::log_sink earlier =
      platform::redirect_log([this](std::string_view line) { lines.emplace_back(line); });
};

/// The files of one generation, by their stems.
inline disk_image generation_in(const disk_image& image, generation which) {
  disk_image files;
  for (const std::string_view stem : save_stems) {
    const auto found = image.find(file_name(stem, which));
    if (found != image.end()) files[std::string(stem)] = found->second;
  }
  return files;
}

/// The save files that lie in the data folder itself, with the drafts that a crash left of them.
inline disk_image saves_in(disk_image image) {
  std::erase_if(image, [](const auto& file) {
    const std::string& name = file.first;
    return !(name.ends_with(".sa") || name.ends_with(".sa.new")) ||
           name.find('/') != std::string::npos;
  });
  return image;
}

/// The files in the folders inside the data folder, by folder and name.
inline std::map<std::string, disk_image> moved_aside(const disk_image& image) {
  std::map<std::string, disk_image> folders;
  for (const auto& [name, text] : image) {
    if (const std::size_t slash = name.find('/'); slash != std::string::npos) {
      folders[name.substr(0, slash)][name.substr(slash + 1)] = text;
    }
  }
  return folders;
}

/// The save files of `before` that `after` holds nowhere, neither in their place nor in a folder
/// inside the data folder, as they were.
inline std::vector<std::string> lost_saves(const disk_image& before, const disk_image& after) {
  std::vector<std::string> lost;
  const auto folders = moved_aside(after);
  for (const auto& [name, text] : saves_in(before)) {
    const auto found = after.find(name);
    bool kept = found != after.end() && found->second == text;
    for (const auto& [folder, files] : folders) {
      kept = kept || (files.contains(name) && files.at(name) == text);
    }
    if (!kept) lost.push_back(name);
  }
  return lost;
}

/// A world and its saves, on a disk in memory.
struct saved_world {
  explicit saved_world(const disk_image& image = new_install) : disk(image) {
    if (!dns::af.find("color")) dns::init(dns::english);
  }

  /// Changes something in every file of the set, far more cheaply than playing would.
  void move_on() {
    const int year = w.ints.add(key::year, 1);
    w.ints.set(int_key(platform::cat("mark", year)), year);
    w.floats.set(float_key(platform::cat("mark", year)), 0.1f * static_cast<float>(year));
    w.flags.set(flag_key(platform::cat("mark", year)), true);
    w.helps.set(text_key(platform::cat("mark", year)), "玉\"");
    w.sf.set(int_key(platform::cat("mark", year)), year);
    person& newcomer = w.creatperson({});
    w.ens.insert(newcomer.id);
    w.lovers.insert(newcomer.id);
    w.record({event::life_began}, {own(newcomer), own(w.persons[0]), world});
  }

  /// The checksum of the world.
  std::string state() const { return checksum(w); }
  std::string save() {
    saves.save(test_time);
    return state();
  }
  bool try_save() {
    return platform::swallow("a save", [this] { save(); });
  }

  platform::memory_files disk;
  platform::preferences store{disk};
  identity owner{store};
  platform::random_source dice{7};
  simulation w{dice};
  save_set saves{w, disk, owner};
};

/// What the next start would load from these files.
inline std::optional<std::string> state_in(const disk_image& image) {
  saved_world next(image);
  return next.saves.load() ? std::optional(next.state()) : std::nullopt;
}

/// A folder whose three generations hold three different states.
struct three_generations {
  three_generations() {
    saved_world first;
    make_world(first.w);
    first.move_on();
    oldest = first.save();

    saved_world second(first.disk.all());
    second.saves.load();
    second.move_on();
    previous = second.save();
    second.move_on();
    newest = second.save();
    image = second.disk.all();
  }

  /// The files after the newest state was loaded, changed and saved.
  disk_image after(const std::function<void(simulation&)>& change) const {
    saved_world game(image);
    game.saves.load();
    change(game.w);
    game.save();
    return game.disk.all();
  }

  disk_image image;
  std::string newest, previous, oldest;
};

}  // namespace annals
