// The frame's drawing before any backend: the shared draw list of the game screen and of the open
// settings panel (texts as glyph quads), and the pointer's hit test of it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/draw_list.h"
#include "support/allocation_counter.h"
#include "support/headless_game.h"

namespace {

void build_list(benchmark::State& state, bool settings_open) {
    HeadlessGame game;
    qs::FontAtlas atlas = qs::FontAtlas::load(std::string(QS_ASSET_DIR) + "/font/atlas.json");
    qs::DrawList list(&atlas);
    const qs::Viewport screen = qs::Viewport::fit(1170, 2532);
    game.frames(600);
    if (settings_open) {
        game.game->controls.press("settings_button");
        game.frames(40);
    }
    list.begin(screen);
    list.add_scene(game.game->scene);
    uint64_t before = heap_allocations();
    for (auto _ : state) {
        list.begin(screen);
        list.add_scene(game.game->scene);
        benchmark::DoNotOptimize(list.hit_at({540, 960}));
    }
    state.counters["quads"] = double(list.quads().size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(heap_allocations() - before) / double(state.iterations()));
}

void DrawListOfTheGame(benchmark::State& state) { build_list(state, false); }
void DrawListOfTheOpenSettings(benchmark::State& state) { build_list(state, true); }
BENCHMARK(DrawListOfTheGame);
BENCHMARK(DrawListOfTheOpenSettings);

}  // namespace
