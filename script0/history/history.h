#pragma once

#include <optional>

#include "tables/pieces.h"
#include "tables/records.h"

namespace annals {

class simulation;

namespace history {

/// The line of a record, in the language and with the names of this moment: all of it, or nothing.
std::optional<historypieces> re(historyrecord items, const simulation& w);

}  // namespace history
}  // namespace annals
