// Dig, pop (break) and place clips of every block, synthesised from a table of materials.
#pragma once
#include <vector>

#include "named_clip.h"

// sounds/dig/<block>_<n>, sounds/pop/<block>_<n> and sounds/place/<PlaceName>_<n>.
std::vector<NamedClip> make_block_sounds();
