// Paints the pictures of the game's big moments: the light behind a tool as it unlocks and the
// sparkles that fly off it, the mark of a requirement met, and the shaken phone of the first hint.
#pragma once
#include <vector>

#include "effect_painter.h"

// fx/glow, fx/sparkle, ui/check, ui/hint_phone_<n> (the shaken phone's frames, in play order).
std::vector<EffectPicture> paint_moments();
