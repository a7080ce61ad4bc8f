// The frame loop allocates nothing once the game is running: idle frames and swings alike.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/render/draw_list.h"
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

namespace {

// The frame's drawing, texts laid out from the font atlas, and the pointer's questions of it: once the
// settings panel is open and every text has been laid out, a frame allocates nothing.
TEST(SteadyFrame, TheDrawListOfAnOpenMenuAllocatesNothing) {
    HeadlessGame game;
    qs::FontAtlas atlas = qs::FontAtlas::load(std::string(QS_ASSET_DIR) + "/font/atlas.json");
    qs::DrawList list(&atlas);
    const qs::Viewport screen = qs::Viewport::fit(1170, 2532);
    game.frames(70);
    game.game->controls.press("settings_button");
    game.frames(40);
    auto frame = [&] {
        game.frames(1);
        list.begin(screen);
        list.add_scene(game.game->scene);
        int pressable = 0;
        list.for_each_pressable([&pressable](const qs::HitRegion&) { ++pressable; });
        return pressable;
    };
    ASSERT_GT(frame(), 10);
    uint64_t before = heap_allocations();
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(heap_allocations() - before, 0u);
    EXPECT_GT(list.quads().size(), 200u);  // the panel's texts are drawn as glyphs
}

}  // namespace
