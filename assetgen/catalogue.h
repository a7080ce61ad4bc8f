// The names the game looks assets up by: its block and mob enumerators (without `nothing`), the tool sprites
// of a texture pack and the place-sound table. Kept in the game's order.
#pragma once
#include <array>
#include <string_view>

constexpr std::array<std::string_view, 23> kBlockNames = {
    "stone_cobblestone", "stone_coal",  "stone_diamond",  "stone_emereald", "stone_gold",  "stone_ice",
    "stone_iron",        "stone_lapis", "stone_obsidian", "stone_redstone", "wood_acacia", "wood_britch",
    "wood_dark_oak",     "wood_jungle", "wood_oak",       "wood_spruce",    "grass_clay",  "grass_dirt",
    "grass_gravel",      "grass_sand",  "grass_snow",     "hoe_grass",      "flintsteel"};

constexpr std::array<std::string_view, 17> kHeadNames = {
    "endeman",  "wolf",   "chicken", "blaze",    "cow",        "creper", "ghast", "pigman", "zombie",
    "guardian", "spider", "sheep",   "skeleton", "testifican", "pig",    "giant", "steve"};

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
