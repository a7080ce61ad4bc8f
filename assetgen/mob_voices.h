// Hit, death and ambient clips of every mob, each from a voice of its own.
#pragma once
#include <vector>

#include "named_clip.h"

// sounds/hit/<mob>_<n>, sounds/death/<mob>_<n> and sounds/ambient/<mob>_<n>; steve has hits only.
std::vector<NamedClip> make_mob_sounds();
