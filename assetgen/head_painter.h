// Paints the 16 x 16 face of every mob head.
#pragma once
#include <string_view>

#include "image.h"

constexpr int kHeadArt = 16;

Image paint_head(std::string_view head_name); // a name of kHeadNames; throws for others
