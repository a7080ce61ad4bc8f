/*
 * Shifts a mob's value down by one, as `nothing` has no element.
 */
#include "modifiers/head_sprite_data.h"

#include <stdexcept>

const qs::Sprite* HeadSpriteData::GetHeadSprite(headr head) const {
    if (head == headr::nothing) return nullptr;
    if (!is_declared(head)) throw std::out_of_range("head");
    return HeadSprites[std::size_t(head) - 1];
}
