// The frame loop allocates nothing once the game is running: idle frames and swings alike.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

TEST(SteadyFrame, IdleFramesAndSwingsAllocateNothing) {
    HeadlessGame game;
    game.frames(600);
    GameManager& manager = *game.game->game;
    // One unit collected first, so the count's key exists in the store.
    for (int swing = 0; swing < 6; ++swing) {
        game.input.set_acceleration(qs::Vec3(0, -0.5f, -1));
        game.frames(1);
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        game.frames(200);
    }
    ASSERT_EQ(manager.mines, 6);

    uint64_t before = heap_allocations();
    for (int swing = 0; swing < 12; ++swing) {
        game.input.set_acceleration(qs::Vec3(0, -0.5f, -1));
        game.frames(1);
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        game.frames(200);
    }
    EXPECT_EQ(manager.mines, 18);
    EXPECT_EQ(heap_allocations() - before, 0u);
}

}  // namespace
