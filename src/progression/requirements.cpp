/*
 * Holds a constant table of tool requirements and hands out pointers into it, which stay valid for
 * the whole run. Rows follow the numeric order of toolr, so a change to that enum must be matched
 * here.
 */
#include "progression/requirements.h"

namespace {

// Each slot names a block or a mob, not both; the other kind is `nothing`.
constexpr Requirement block(blockr value, int32_t amount) { return {value, headr::nothing, amount}; }
constexpr Requirement mob(headr value, int32_t amount) { return {blockr::nothing, value, amount}; }

// Indexed by tool value; the pickaxe's row is never read.
constexpr std::array<Requirements, enum_count<toolr>()> table{{
    {},  // nothing
    {},  // pickaxe
    {{block(blockr::wood_britch, 5), block(blockr::stone_redstone, 8), block(blockr::stone_ice, 11)}},
    {{block(blockr::hoe_grass, 15), block(blockr::wood_oak, 12), block(blockr::stone_emereald, 5)}},
    {{block(blockr::flintsteel, 5), block(blockr::stone_coal, 10), block(blockr::wood_oak, 10)}},
    {{mob(headr::pig, 5), mob(headr::blaze, 5), mob(headr::cow, 5)}},
    {{block(blockr::grass_dirt, 12), block(blockr::grass_sand, 5), mob(headr::creper, 5)}},
    {{block(blockr::stone_cobblestone, 7), block(blockr::stone_iron, 12), block(blockr::stone_gold, 10)}},
    {{block(blockr::grass_dirt, 12), block(blockr::grass_sand, 5), mob(headr::creper, 5)}},
}};

}  // namespace

// The checks come first because the value indexes the table directly.
const Requirements* requirements_of(toolr tool) {
    if (!is_declared(tool) || tool == toolr::nothing || tool == toolr::pickaxe) return nullptr;
    return &table[std::size_t(tool)];
}
