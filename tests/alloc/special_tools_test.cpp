// A drawn bow held and fires burning allocate nothing per frame; a shot clones its arrow, which may.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

TEST(SpecialToolsFrames, AHeldBowAndBurningFiresAllocateNothing) {
    HeadlessGame game;
    for (const char* key : {"grass_dirt", "grass_sand", "creper", "hoe_grass", "wood_oak", "stone_emereald"})
        game.prefs.set_int(key, 20);
    game.input.push_swipe_end({qs::SwipeDirection::Left});
    game.frames(120);
    ASSERT_EQ(game.game->game->ActiveTool, toolr::bow);
    game.input.push_long_tap_start({});
    game.frames(120);  // drawn to Hard and trembling
    uint64_t before = heap_allocations();
    game.frames(300);
    EXPECT_EQ(heap_allocations() - before, 0u);
    game.input.push_long_tap_end({});
    game.frames(120);

    game.input.push_swipe_end({qs::SwipeDirection::Right});  // round past the pickaxe to flint and steel
    game.frames(60);
    for (int turn = 0; turn < 3; ++turn) {
        game.input.push_swipe_end({qs::SwipeDirection::Right});
        game.frames(60);
    }
    ASSERT_EQ(game.game->game->ActiveTool, toolr::flintSteel);
    for (int strike = 0; strike < 6; ++strike) {
        game.input.set_acceleration(qs::Vec3(0, -0.5f, -1));
        game.frames(1);
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        game.frames(60);
    }
    before = heap_allocations();
    game.frames(300);  // every flame cycling, every crackle looping
    EXPECT_EQ(heap_allocations() - before, 0u);
}

}  // namespace
