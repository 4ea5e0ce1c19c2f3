/*
 * Turns a failed bounds check into an exception with its numbers.
 */
#include "tables/table.h"

#include <stdexcept>

namespace annals {

void throw_bad_index(int index, int size) {
  throw std::out_of_range(platform::cat("index ", index, " in a table of ", size));
}

}  // namespace annals
