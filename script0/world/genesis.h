#pragma once

namespace annals {

class simulation;

/// Replaces the world by a new one. If the player had a name it is a rebirth: she keeps the name
/// and her looks, and her lifelong lovers, her sword soul and her pet will find her again.
void make_world(simulation& w);

}  // namespace annals
