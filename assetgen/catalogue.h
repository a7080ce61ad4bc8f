// The names the game looks assets up by: its block and mob enumerators (without `nothing`), the tool sprites
// of a texture pack and the place-sound table. Kept in the game's order.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "core/enums.h"

// The game's own block and mob names, less `nothing`: the names its store and lookups use.
inline constexpr std::span<const std::string_view> kBlockNames = std::span(EnumNames<blockr>::names).subspan(1);
inline constexpr std::span<const std::string_view> kHeadNames = std::span(EnumNames<headr>::names).subspan(1);

constexpr std::array<std::string_view, 12> kToolSpriteNames = {"pickaxe", "hoe",        "sword", "shovel",
                                                               "axe",     "flintsteel", "bow",   "place",
                                                               "bow_1",   "bow_2",      "bow_3", "arrow"};

constexpr std::array<std::string_view, 2> kTexturePacks = {"Initial", "Tarn"};

// What a surface sounds like; blocks and place-table entries both map onto these.
enum class Material { stone, wood, clay, dirt, gravel, sand, snow, ice, obsidian };

struct PlaceEntry {
    std::string_view name;
    Material material;
    int clips;   // 1 for the table's single clips, 2 or 3 for its arrays
    float pitch; // to tell the woods apart
};

constexpr std::array<PlaceEntry, 10> kPlaceTable = {{
    {"Dirt", Material::dirt, 1, 1.0f},
    {"Gravel", Material::gravel, 1, 1.0f},
    {"Clay", Material::clay, 3, 1.0f},
    {"Oak", Material::wood, 3, 1.0f},
    {"Birch", Material::wood, 3, 1.2f},
    {"Sand", Material::sand, 3, 1.0f},
    {"Snow", Material::snow, 3, 1.0f},
    {"Cupplestone", Material::stone, 3, 1.0f},
    {"Ice", Material::ice, 2, 1.0f},
    {"Obsidian", Material::obsidian, 2, 1.0f},
}};
