#pragma once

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
  void load(std::string_view text, society& home);

 private:
  std::vector<std::string> personstring_;  ///< By id.
};

}  // namespace annals
