// Paints the pictures of a hit's feel: the flash laid over a struck block or head, the bits a
// broken block flies apart into (cut from the block's own art, so they carry its colours), the
// puff a killed mob leaves, and the backdrop behind the ring.
#pragma once
#include <string>
#include <vector>

#include "image.h"

constexpr int kBitsPerBlock = 3;

struct EffectPicture {
    std::string name; // under fx/: flash, puff, bit_<block>_<n>; under scenery/: backdrop
    Image art;
    int scale;        // nearest-neighbour factor to the shipped size
};

std::vector<EffectPicture> paint_effects();
Image paint_backdrop(); // 450 x 240: its middle 90 x 160 is the 1080 x 1920 layout, the rest the bars'
