// The stings of the game's big moments: a short rising call when a tool unlocks, each tool in a key
// of its own, and the fanfare of the win with the pops of its fireworks.
#pragma once
#include <vector>

#include "named_clip.h"

// "sounds/sting/unlock_<tool>" for every tool that can be unlocked, and "sounds/sting/won".
std::vector<NamedClip> make_moment_sounds();
