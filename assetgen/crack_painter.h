// Paints the crack overlays laid on a block as it takes swings: transparent pictures whose dark
// cracks grow from the centre, one stage more each time.
#pragma once
#include <string>
#include <vector>

#include "image.h"

constexpr int kCrackStages = 5;

struct CrackStage {
    std::string name; // crack_1 (a hairline) to crack_5 (about to break)
    Image art;
};

std::vector<CrackStage> paint_crack_stages();
