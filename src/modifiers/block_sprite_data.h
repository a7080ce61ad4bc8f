// The block sprites, filled by the scene: element i is the sprite of the block with value i + 1.
#pragma once

#include <array>

#include "core/enums.h"
#include "platform/render/sprite.h"

class BlockSpriteData {
public:
    std::array<const qs::Sprite*, enum_count<blockr>() - 1> BlockSprites{};

    // None for `nothing`, and, with an error line, for a value that names no block.
    const qs::Sprite* GetBlockSprite(blockr block) const;
};
