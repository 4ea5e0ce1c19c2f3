#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/text.h"

namespace annals {

/// A line of the chronicle, or a question, in reading order: texts, and links to persons.
using historypieces = std::vector<std::string>;

inline constexpr std::string_view namepiece_stem = "name";

/// The piece that stands for a person.
inline std::string namepiece(int id) { return platform::cat(namepiece_stem, id); }

/// The person that a piece stands for; nothing for a piece of text.
inline std::optional<int> linked_person(std::string_view piece) {
  if (!piece.starts_with(namepiece_stem)) return std::nullopt;
  return platform::parse_int(piece.substr(namepiece_stem.size()));
}

}  // namespace annals
