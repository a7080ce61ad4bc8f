// The game's scene on the headless backends with an in-memory store, without the runner's event
// printing: for benchmarks and allocation checks that want only the game's own work. A test that
// watches what the game asks of its audio gives its own headless audio.
#pragma once

#include <memory>

#include "platform/ads/scripted_ads.h"
#include "platform/audio/headless_audio.h"
#include "platform/input/input.h"
#include "platform/net/canned_net.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/random/random.h"
#include "platform/resources/folder_resources.h"
#include "platform/share/recorded_share.h"
#include "platform/system/recorded_system.h"
#include "scene/game_scene.h"

template <class GameAudio = qs::HeadlessAudio>
struct HeadlessGameOn {
    explicit HeadlessGameOn(const SceneValues& values = {}) : game(start_game_scene(services(), values)) {}

    qs::MemoryPrefs prefs;
    qs::Input input;
    qs::RecordedSystem system;
    qs::Random random;
    qs::ScriptedAds ads;
    qs::FolderResources resources{QS_ASSET_DIR};
    GameAudio audio{QS_ASSET_DIR};
    qs::CannedNet net;
    qs::RecordedShare share;
    std::unique_ptr<GameScene> game;

    qs::Services services() { return {&prefs, &input, &system, &random, &ads, &resources, &audio, &net, &share}; }

    // Ends the scene and starts it again on the same store and backends.
    void restart() {
        game.reset();
        game = start_game_scene(services());
    }

    void frames(int count, double frame_time = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) game->scene.step(frame_time);
    }
};

using HeadlessGame = HeadlessGameOn<>;
