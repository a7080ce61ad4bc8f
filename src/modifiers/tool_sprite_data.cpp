/*
 * Finds a tool's sprite through a table, since tool values and the sprite list run in different
 * orders.
 */
#include "modifiers/tool_sprite_data.h"

#include <string>

#include "platform/system/log.h"

namespace {
// The element of ToolSprites per tool value; -1 for none.
constexpr std::array<int, 9> element_of{-1, 0, 1, 5, 2, 3, 6, 4, 7};
}  // namespace

const qs::Sprite* ToolSpriteData::GetToolSprite(toolr tool) const {
    if (!is_declared(tool)) {
        qs::log_error("Nemam sprite pre " + std::to_string(int32_t(tool)));
        return nullptr;
    }
    // Value 3 gives element 5, "flintsteel"; the size check covers a list not yet filled.
    int element = element_of[std::size_t(tool)];
    return element >= 0 && std::size_t(element) < ToolSprites.size() ? ToolSprites[std::size_t(element)] : nullptr;
}
