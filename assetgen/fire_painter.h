// Paints the flame animation of flint and steel: an ignition frame, then a cycle that loops seamlessly.
#pragma once
#include <string>
#include <vector>

#include "image.h"

constexpr int kFireArt = 16;

struct FireFrame {
    std::string name;
    Image art;
};

// In play order. The game sorts frame names ordinally and reverses them, so the names count down:
// the first frame played has the highest name.
std::vector<FireFrame> paint_fire_frames();
