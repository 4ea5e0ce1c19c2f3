#pragma once

namespace annals {

class simulation;

/// Those who love the player bring gifts on her birthday, unless she is held.
void celebrate_birthday(simulation& w);
/// A day of forced rest, on which a friend may look in.
void receive_visitor(simulation& w);

}  // namespace annals
