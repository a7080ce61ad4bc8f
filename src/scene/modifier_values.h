// The picker's entries, in one table a designer can read and tune: per block or mob, the swings it
// takes and the cadence divider (the played sound's length over the divider is the wait before the
// next swing, down to the floor of seven frames).
//
// Swings: the threshold is the number of ordinary swings before the breaking one, so a block takes
// threshold + 1 swings. It grows with how hard the block is in the world the game plays in: soft
// ground and ice give way at once, wood and plain stone take a few blows, ores more the rarer they
// are, obsidian most of all. Mobs take more the stronger and rarer they are: farm animals die
// quickly, the common hostiles take a few hits, the nether and the end's mobs and the player
// character more, the giant most. Cobblestone and the first mobs keep the starting threshold of 3,
// so nothing changes for a player who only ever mines the first block.
//
// Dividers: 3 everywhere, so a swing waits a third of its sound; the toughest tier swings a little
// slower (2.5), which makes a long fight feel heavy. A player who has won the original game swings
// a third faster everywhere (the `Original` column is 4/3 of the other).
#pragma once

#include <array>
#include <cstdint>

#include "core/enums.h"

struct BlockEntryValues {
    blockr block;
    int32_t MinesToPop;
    float DelayBetweenMinesNormall;
    float DelayBetweenMinesOriginal;
};

struct HeadEntryValues {
    headr head;
    int32_t HitsToDie;
    float DelayBetweenMinesNormall;
    float DelayBetweenMinesOriginal;
};

namespace picker {

inline constexpr float normal = 3, original = 4;        // most entries
inline constexpr float heavy = 2.5f, heavy_won = 3.33f;  // the toughest tier

// The pickaxe: the ten stones.
inline constexpr std::array<BlockEntryValues, 10> stones{{
    {blockr::stone_cobblestone, 3, normal, original},
    {blockr::stone_coal, 4, normal, original},
    {blockr::stone_iron, 5, normal, original},
    {blockr::stone_gold, 6, normal, original},
    {blockr::stone_redstone, 6, normal, original},
    {blockr::stone_lapis, 7, normal, original},
    {blockr::stone_emereald, 9, normal, original},
    {blockr::stone_diamond, 10, heavy, heavy_won},
    {blockr::stone_ice, 2, normal, original},
    {blockr::stone_obsidian, 14, heavy, heavy_won},
}};

// The axe: the six woods, the dense ones a blow more.
inline constexpr std::array<BlockEntryValues, 6> woods{{
    {blockr::wood_oak, 3, normal, original},
    {blockr::wood_britch, 3, normal, original},
    {blockr::wood_spruce, 4, normal, original},
    {blockr::wood_jungle, 4, normal, original},
    {blockr::wood_acacia, 4, normal, original},
    {blockr::wood_dark_oak, 5, normal, original},
}};

// The shovel: loose ground gives way quickly, packed ground a little later.
inline constexpr std::array<BlockEntryValues, 5> grounds{{
    {blockr::grass_clay, 3, normal, original},
    {blockr::grass_dirt, 2, normal, original},
    {blockr::grass_gravel, 3, normal, original},
    {blockr::grass_sand, 2, normal, original},
    {blockr::grass_snow, 1, normal, original},
}};

// The sword (and the bow): the seventeen mobs.
inline constexpr std::array<HeadEntryValues, 17> mobs{{
    {headr::chicken, 2, normal, original},
    {headr::pig, 3, normal, original},
    {headr::sheep, 3, normal, original},
    {headr::cow, 3, normal, original},
    {headr::zombie, 3, normal, original},
    {headr::skeleton, 4, normal, original},
    {headr::spider, 4, normal, original},
    {headr::creper, 4, normal, original},
    {headr::wolf, 5, normal, original},
    {headr::testifican, 5, normal, original},
    {headr::pigman, 6, normal, original},
    {headr::ghast, 6, normal, original},
    {headr::blaze, 7, normal, original},
    {headr::guardian, 8, normal, original},
    {headr::endeman, 9, normal, original},
    {headr::steve, 10, heavy, heavy_won},
    {headr::giant, 14, heavy, heavy_won},
}};

// The placing hand: the blocks that have a place sound. Placing spends a unit on every swing and
// sets its own threshold, so these keep the one in force (0).
inline constexpr std::array<BlockEntryValues, 10> placeable{{
    {blockr::stone_cobblestone, 0, normal, original},
    {blockr::stone_ice, 0, normal, original},
    {blockr::stone_obsidian, 0, normal, original},
    {blockr::wood_oak, 0, normal, original},
    {blockr::wood_britch, 0, normal, original},
    {blockr::grass_clay, 0, normal, original},
    {blockr::grass_dirt, 0, normal, original},
    {blockr::grass_gravel, 0, normal, original},
    {blockr::grass_sand, 0, normal, original},
    {blockr::grass_snow, 0, normal, original},
}};

}  // namespace picker
