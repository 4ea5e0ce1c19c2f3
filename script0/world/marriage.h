#pragma once

namespace annals {

class simulation;

/// The guests of the player's wedding, and their gifts.
void wedding(simulation& w);
/// She asks her spouse to part, who may refuse.
void divorce(simulation& w);

}  // namespace annals
