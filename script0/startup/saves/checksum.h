#pragma once

#include <string>

namespace annals {

class simulation;

/// Sixteen hexadecimal digits that stand for all that a save would hold, apart from the time of
/// saving. They are the same before a save and after loading it.
std::string checksum(const simulation& w);

}  // namespace annals
