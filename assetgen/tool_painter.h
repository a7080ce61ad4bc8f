// Paints the twelve tool sprites of a texture pack: the same shapes, drawn in each pack's own style
// (palette, outline and shading). Tools lie diagonally, handle bottom left, head top right.
#pragma once
#include <string_view>

#include "image.h"

constexpr int kToolArt = 16;

// pack is one of kTexturePacks, sprite one of kToolSpriteNames; throws for others.
Image paint_tool(std::string_view pack, std::string_view sprite);
