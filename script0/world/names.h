#pragma once

#include <string>

namespace annals {

class simulation;

/// A person's name in the language in force; the empty text for an id that is no person's.
std::string rename(simulation& w, int id);

}  // namespace annals
