// The mob sprites, filled by the scene: element i is the sprite of the mob with value i + 1.
#pragma once

#include <array>

#include "core/enums.h"
#include "platform/render/sprite.h"

class HeadSpriteData {
public:
    std::array<const qs::Sprite*, enum_count<headr>() - 1> HeadSprites{};

    // None for `nothing`; throws std::out_of_range ("head") for a value that names no mob.
    const qs::Sprite* GetHeadSprite(headr head) const;
};
