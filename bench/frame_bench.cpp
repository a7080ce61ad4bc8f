// The frame loop's cost: an idle frame of the whole scene, and one accepted swing end to end.
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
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

// A reading past the threshold in a frame whose cadence allows it: detection, the swing, its
// handlers and the mine counter (with a collect on every sixth).
void AcceptedSwing(benchmark::State& state) {
    HeadlessGame game;
    game.frames(600);
    GameManager& manager = *game.game->game;
    uint64_t allocations = 0;  // counted around the swing's frame only: pausing the timer allocates
    for (auto _ : state) {
        manager.mineTimer = 1;  // the cadence allows a swing
        game.input.set_acceleration(qs::Vec3(0, -0.5f, -1));
        uint64_t before = heap_allocations();
        game.game->scene.step(1.0 / 60.0);
        allocations += heap_allocations() - before;
        state.PauseTiming();
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        game.frames(200);  // the average settles back
        state.ResumeTiming();
    }
    state.counters["swings"] = double(manager.mines);
    state.counters["allocs_per_swing"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(AcceptedSwing);

}  // namespace
