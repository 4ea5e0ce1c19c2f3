#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "person/society.h"

namespace annals {

/// The save form of every person. Most of an old world is dead and never changes again, so a save
/// spells out only those who have changed since the last one.
class person_cache {
 public:
  /// The text of "persons_value".
  std::string save(const population& persons);
  /// Fills an empty world from that text. Throws unless every id from 0 upwards is there once.
  void load(std::string text, society& home);

 private:
  /// Reads the text as the game writes it, with the persons in the order of their ids, and
  /// returns false, having added some persons, as soon as it is spelled in any other way.
  bool load_as_written(std::string text, society& home);
  /// Reads whatever JSON it is.
  void load_any(std::string_view text, society& home);
  /// Once most persons have been spelled anew, copies the others' texts out of the loaded file.
  void let_go_of_the_file();

  /// A person as it stands in "persons_value", a JSON string: as spelled since it was loaded, or
  /// else as it was loaded.
  std::string_view spelled(std::size_t id) const {
    return respelled_[id].empty() ? as_loaded_[id] : std::string_view(respelled_[id]);
  }

  std::unique_ptr<const std::string> file_;  ///< The text that was loaded.
  std::vector<std::string_view> as_loaded_;  ///< By id, within `file_` while it is kept.
  std::vector<std::string> respelled_;       ///< By id, for those spelled since they were loaded.
  int respelled_count_ = 0;
};

}  // namespace annals
