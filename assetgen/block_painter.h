// Paints the 16 x 16 face of every block, by the kind of surface it has.
#pragma once
#include <string_view>

#include "image.h"

constexpr int kBlockArt = 16;

Image paint_block(std::string_view block_name); // a name of kBlockNames; throws for others
