// A carousel turn allocates nothing once the game is running: the swipe, the frames of the turn and
// the reports at its end.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

void turn(HeadlessGame& game, qs::SwipeDirection direction) {
    game.input.push_swipe_end({direction});
    game.frames(60);
}

TEST(CarouselTurn, SwipesAndTurnsAllocateNothing) {
    HeadlessGame game;
    game.frames(10);
    turn(game, qs::SwipeDirection::Right);
    turn(game, qs::SwipeDirection::Left);
    // A first lap: the first check of each tool adds its unlock answer to the store, and each tool's
    // first save its modifier and threshold keys.
    for (int i = 0; i < 8; ++i) turn(game, qs::SwipeDirection::Right);

    uint64_t before = heap_allocations();
    for (int i = 0; i < 8; ++i) turn(game, qs::SwipeDirection::Right);
    EXPECT_EQ(game.game->game->ActiveTool, toolr::pickaxe);
    EXPECT_EQ(heap_allocations() - before, 0u);
}

}  // namespace
