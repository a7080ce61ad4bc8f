// The frame loop's cost: an idle frame of the whole scene, alone and drawn, and one accepted swing
// end to end.
#include <benchmark/benchmark.h>

#include <optional>

#include <SDL.h>

#include "core/game_manager.h"
#include "platform/render/sdl_renderer.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

void IdleFrame(benchmark::State& state) {
    HeadlessGame game;
    game.input.set_acceleration(qs::Vec3(0, 0, -1));
    game.frames(600);  // past start-up: every behaviour started, the hints' timers done
    uint64_t before = heap_allocations();
    for (auto _ : state) game.game->scene.step(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(heap_allocations() - before) / double(state.iterations()));
}
BENCHMARK(IdleFrame);

// The whole idle frame beside the scene's own: the step, the draw list and its drawing by the
// desktop renderer into an offscreen picture of the desktop window's size, on SDL's software
// renderer (the same on every machine, no display needed): drawn whole, as after a swap, and in its
// changed parts over the last frame, which the picture keeps, as the desktop window does.
void idle_frame_drawn(benchmark::State& state, bool last_frame_kept) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        qs::SdlRenderer drawing(renderer, QS_ASSET_DIR);
        HeadlessGame game;
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        game.frames(600);
        for (auto _ : state) {
            game.game->scene.step(1.0 / 60.0);
            drawing.list_scene(game.game->scene);
            drawing.render(last_frame_kept);
        }
        state.counters["quads"] = double(drawing.list().quads().size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
void IdleFrameDrawn(benchmark::State& state) { idle_frame_drawn(state, false); }
BENCHMARK(IdleFrameDrawn);
void IdleFrameDrawnInParts(benchmark::State& state) { idle_frame_drawn(state, true); }
BENCHMARK(IdleFrameDrawnInParts);

// The jerk of one swing in a frame whose cadence allows it, and the frames after it that let the
// average settle back; `timed` measures the jerk's frame alone, counting its heap allocations.
template <class Timed>
void swing(HeadlessGame& game, Timed&& timed) {
    game.game->game->mineTimer = 1;
    game.input.set_acceleration(qs::Vec3(0, -0.5f, -1));
    timed([&game] { game.game->scene.step(1.0 / 60.0); });
    game.input.set_acceleration(qs::Vec3(0, 0, -1));
    game.frames(200);
}

// A reading past the threshold: detection, the swing, its handlers and the mine counter (with a
// collect on every sixth). A fixed scenario however long the run: every game, fresh, past
// start-up and past its first six swings (the store's keys made, the count's texts laid out),
// takes the same sixty swings and is then made anew, so a longer run measures more of the same
// swings rather than ever later ones.
void AcceptedSwing(benchmark::State& state) {
    constexpr int warm_up_swings = 6, swings_per_game = 60;
    std::optional<HeadlessGame> game;
    long swings = 0, mines = 0;
    uint64_t allocations = 0;  // counted around the swing's frame only: pausing the timer allocates
    auto untimed = [](auto&& frame) { frame(); };
    for (auto _ : state) {
        state.PauseTiming();
        if (swings++ % swings_per_game == 0) {
            if (game) mines += game->game->game->mines - warm_up_swings;
            game.emplace();
            game->frames(600);
            for (int i = 0; i < warm_up_swings; ++i) swing(*game, untimed);
        }
        swing(*game, [&](auto&& frame) {
            uint64_t before = heap_allocations();
            state.ResumeTiming();
            frame();
            state.PauseTiming();
            allocations += heap_allocations() - before;
        });
        state.ResumeTiming();
    }
    if (game) mines += game->game->game->mines - warm_up_swings;
    state.counters["swings"] = double(mines);
    state.counters["allocs_per_swing"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(AcceptedSwing);

}  // namespace
