#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tables/records.h"

/// The form of the three files that only ever grow: each record is the JSON text of a list of ints,
/// written as a JSON string and followed by a comma.
namespace annals::record_file {

void write(std::string& out, std::span<const int> record);
void write(std::string& out, const record_list& records);

/// Hands over each record of a file in turn. Throws when the text is malformed.
void read(std::string_view text, const std::function<void(std::span<const int>)>& take);

/// Whether a text that can be read still can once records have been appended to it. The reader is
/// more lenient than that: it does not look at the last character.
bool can_grow(std::string_view text);

}  // namespace annals::record_file
