#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/files.h"

namespace annals {

/// The three copies of the save set, in the order in which the loader tries them.
enum class generation {
  current,
  backup,       ///< The set as it was when the last save began.
  last_loaded,  ///< The last set that was read completely.
};
inline constexpr generation all_generations[] = {generation::current, generation::backup,
                                                 generation::last_loaded};

/// The files of one generation.
inline constexpr std::array<std::string_view, 16> save_stems{
    "ints_key",    "ints_value",  "floats_key", "floats_value", "flags_key",     "flags_value",
    "helps_key",   "helps_value", "sf_key",     "sf_value",     "persons_value", "persons_face",
    "persons_log", "log_value",   "ens",        "lovers"};

/// A generation without this file counts as absent. So it is taken away before anything else is
/// changed, and put in place once all the rest is on the disk.
inline constexpr std::string_view mark_stem = save_stems[0];

std::string file_name(std::string_view stem, generation of);

/// Whole generations in a folder. Wherever one of these operations is cut off, the generation that
/// it changes is either whole or absent.
class generations {
 public:
  /// The length of each file that exists.
  using footprint = std::array<std::optional<std::uint64_t>, save_stems.size()>;

  explicit generations(platform::files& folder) : folder_(folder) {}

  bool present(generation which) const;
  footprint measure(generation which) const;

  /// Makes the generation absent, so that its files may be changed.
  void unmark(generation which);
  /// Makes it present again, with `mark` as the text of the marking file.
  void commit(generation which, std::string_view mark);

  void deletesavewithname(generation which);
  /// Replaces `to` by a copy of `from`.
  void copysavewithname(generation from, generation to);
  /// The same, but leaves the copy absent without waiting for the disk, and returns the text that
  /// `commit` makes it present with, if `from` is present.
  std::optional<std::string> copy_unmarked(generation from, generation to);

  /// Makes a new folder for saves that cannot be read and returns its name, which is the time in
  /// UTC and a number, so that such folders sort in the order in which they were made.
  std::string make_folder_aside(platform::moment at);
  /// Moves the files of every generation into that folder as they are, the marks first, each with
  /// its draft if one was left. When this is cut off, what has been moved is there and the rest
  /// here, and nothing is lost.
  void move_aside(const std::string& inner);

 private:
  platform::files& folder_;
};

}  // namespace annals
