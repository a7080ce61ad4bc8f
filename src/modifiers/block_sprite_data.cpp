/*
 * Looks up a block's sprite after turning away values that have no slot; flintsteel, value 23,
 * reads the last element, 22.
 */
#include "modifiers/block_sprite_data.h"

#include <string>

#include "platform/system/log.h"

const qs::Sprite* BlockSpriteData::GetBlockSprite(blockr block) const {
    if (block == blockr::nothing) return nullptr;
    if (!is_declared(block)) {
        qs::log_error("Could Get" + std::to_string(int32_t(block)) + "Sprite from Modifier Manager");
        return nullptr;
    }
    return BlockSprites[std::size_t(block) - 1];
}
