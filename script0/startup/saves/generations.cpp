/*
 * Keeps up to three sets of save files side by side in one folder, told apart by suffix. A change
 * first removes the set's marking file, then touches the others, and ends by writing the mark
 * again, with flushes in between so that the disk sees the same order. Copying is built from
 * deleting and committing, while moving aside carries off whatever the sets still hold.
 */
#include "startup/saves/generations.h"

#include <cstdio>
#include <ctime>
#include <span>
#include <stdexcept>

#include "tables/table.h"

namespace annals {
namespace {

constexpr table suffixes{".sa", "_backup.sa", "_backup1.sa"};
constexpr auto other_stems = std::span(save_stems).subspan<1>();
/// More than enough for the moves of one second.
constexpr int folders_a_second = 99;

/// "20310409-130500", in UTC.
std::string utc_seconds(platform::moment at) {
  const std::time_t seconds =
      std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm fields{};
  ::gmtime_r(&seconds, &fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields)};
}

}  // namespace

std::string file_name(std::string_view stem, generation of) {
  return platform::cat(stem, suffixes[of]);
}

bool generations::present(generation which) const {
  return folder_.exists(file_name(mark_stem, which));
}

generations::footprint generations::measure(generation which) const {
  footprint lengths;
  for (std::size_t i = 0; i < save_stems.size(); ++i) {
    const std::string name = file_name(save_stems[i], which);
    if (folder_.exists(name)) lengths[i] = folder_.size(name);
  }
  return lengths;
}

void generations::unmark(generation which) {
  folder_.remove(file_name(mark_stem, which));
  folder_.flush_folder();
}

void generations::commit(generation which, std::string_view mark) {
  for (const std::string_view stem : other_stems) {
    const std::string name = file_name(stem, which);
    if (folder_.exists(name)) folder_.flush(name);
  }
  // Contents and names must reach the disk before the mark does, or a power cut could leave a mark
  // over half-written files.
  folder_.flush_folder();
  folder_.replace(file_name(mark_stem, which), mark);
}

void generations::deletesavewithname(generation which) {
  unmark(which);
  for (const std::string_view stem : other_stems) folder_.remove(file_name(stem, which));
}

void generations::copysavewithname(generation from, generation to) {
  // Copying a generation onto itself would delete its files before they could be read.
  if (from == to) return;
  if (const auto mark = copy_unmarked(from, to)) commit(to, *mark);
}

std::optional<std::string> generations::copy_unmarked(generation from, generation to) {
  deletesavewithname(to);
  for (const std::string_view stem : other_stems) {
    const std::string source = file_name(stem, from);
    if (folder_.exists(source)) folder_.copy(source, file_name(stem, to));
  }
  // An absent source still has its other files copied, but with no mark to hand over the copy
  // stays absent.
  if (!present(from)) return std::nullopt;
  return folder_.read(file_name(mark_stem, from));
}

std::string generations::make_folder_aside(platform::moment at) {
  const std::string stem = "unread-" + utc_seconds(at);
  for (int number = 1; number <= folders_a_second; ++number) {
    char name[64];
    // Two digits keep the names sorting as text in the order of making: "-09" comes before "-10".
    std::snprintf(name, sizeof name, "%s-%02d", stem.c_str(), number);
    if (folder_.make_folder(name)) {
      folder_.flush_folder();
      return name;
    }
  }
  throw std::runtime_error("there is no free name for a folder " + stem);
}

void generations::move_aside(const std::string& inner) {
  for (const generation which : all_generations) {
    for (const std::string_view stem : save_stems) {
      // A replacement that was cut off leaves its draft, which may hold the file's newest text.
      const std::string name = file_name(stem, which);
      for (const std::string& each : {name, platform::files::draft_of(name)}) {
        const std::string moved = platform::cat(inner, "/", each);
        // Looking for the source first lets a second run with the same folder pass over what an
        // earlier one moved.
        if (!folder_.exists(each)) continue;
        // A plain POSIX rename would silently replace an existing file, so a taken name stops the
        // move.
        if (folder_.exists(moved)) throw std::runtime_error(moved + " is there already");
        folder_.rename(each, moved);
      }
    }
  }
  // Each rename changes two folders, so both are flushed.
  folder_.flush(inner);
  folder_.flush_folder();
}

}  // namespace annals
