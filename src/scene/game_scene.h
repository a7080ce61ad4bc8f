// The one scene of the game: every scene object, every scene-set value, every control binding, and
// the order in which behaviours act. Every app (the desktop game, the web build, the runner) builds
// it the same way on its own backends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/services.h"
#include "scene/counted_prefs.h"
#include "scene/controls.h"
#include "scene/scene_values.h"

// Lower acts first in every moment. The game manager's creation must come before every behaviour
// that reaches it when enabled; the tools add their finish handlers to the pivot before the modifier
// manager (and later the unlock panel and flint and steel), because those read the active tool and
// the default modifier that the tools' handlers set; the advertising cover's start comes after the
// unlock panel's, which allows mining, so mining stays off behind the cover.
enum ExecutionOrder : int {
    game_manager_order = -100,
    tool_order = -95,
    modifier_manager_order = -90,
    unlock_order = -85,
    ads_order = 100
};

class GameManager;
class ModifierManager;

namespace qs {
class UiText;
}

struct GameScene {
    explicit GameScene(qs::Services services)
        : counts(services.prefs ? std::make_unique<CountedPrefs>(*services.prefs) : nullptr),
          scene(with_prefs(services, counts.get())) {}

    std::unique_ptr<CountedPrefs> counts;  // the store the scene's behaviours read, made before them

    // Made before the scene so that they outlive its behaviours; channels go before their clips.
    std::vector<std::unique_ptr<qs::AudioClip>> sound_clips;
    std::vector<std::unique_ptr<qs::AudioSource>> audio_sources;
    qs::Scene scene;
    Controls controls;
    std::vector<qs::SceneObject*> named_objects;              // reported by name with their active state
    std::vector<std::pair<std::string, qs::UiText*>> labels;  // reported by name with their text
    GameManager* game = nullptr;
    ModifierManager* modifiers = nullptr;
    qs::SceneObject* click_mine_target = nullptr;  // the block as the tap target, shown in tap-to-mine mode

private:
    static qs::Services with_prefs(qs::Services services, qs::Prefs* prefs) {
        services.prefs = prefs;
        return services;
    }
};

// The scene's building, a stage a call, for a start that lets the page answer between them (the web
// build's): step() runs the next stage and is true once the scene is built and loaded.
class GameSceneStart {
public:
    explicit GameSceneStart(qs::Services services, SceneValues values = {});
    bool step();
    std::unique_ptr<GameScene> take() { return std::move(game_); }  // once step() was true

private:
    std::unique_ptr<GameScene> game_;
    SceneValues values_;
    std::size_t next_stage_ = 0;
};

// Builds the scene and loads it: on return every behaviour has been created and enabled.
std::unique_ptr<GameScene> start_game_scene(qs::Services services, const SceneValues& values = {});
