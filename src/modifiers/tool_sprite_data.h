// The tool and bow sprites of one texture pack, built by ModifierManager::CreateTexturePack.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/render/sprite.h"

class ToolSpriteData {
public:
    // The names a pack folder holds, in the order of the two lists.
    static constexpr std::array<std::string_view, 8> tool_names{"pickaxe", "hoe",        "sword", "shovel",
                                                                "axe",     "flintsteel", "bow",   "place"};
    static constexpr std::array<std::string_view, 5> bow_names{"bow", "bow_1", "bow_2", "bow_3", "arrow"};

    std::vector<const qs::Sprite*> ToolSprites;  // in the order of tool_names
    std::vector<const qs::Sprite*> BowSprites;   // at rest, the three draw stages, the arrow

    // None for `nothing`, and, with an error line, for a value that names no tool.
    const qs::Sprite* GetToolSprite(toolr tool) const;
};
