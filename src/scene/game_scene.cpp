/*
 * Builds the whole scene from a fixed table of stages, all filling one GameScene. The managers
 * come first and leave pointers to themselves and their objects in it, which later stages follow;
 * the last stage loads the scene. GameSceneStart walks the table and holds the half-built scene
 * between calls, while start_game_scene runs it to the end in one go.
 */
#include "scene/game_scene.h"

#include "core/click_mining.h"
#include "core/game_manager.h"
#include "core/lookforshake.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/ui_text.h"
#include "scene/ads_scene.h"
#include "scene/audio_scene.h"
#include "scene/carousel_scene.h"
#include "scene/modifier_scene.h"
#include "scene/moments_scene.h"
#include "scene/presentation_scene.h"
#include "scene/settings_scene.h"
#include "scene/special_tools_scene.h"
#include "scene/sprite_catalogues.h"
#include "scene/unlock_scene.h"

namespace {

// Listed in named_objects as well, so its active state can be reported while it is still hidden.
qs::SceneObject& hidden_object(GameScene& game, const char* name) {
    qs::SceneObject& object = game.scene.create(name);
    object.set_active(false);
    game.named_objects.push_back(&object);
    return object;
}

// The list keeps a pointer to the text component, not a copy of the text, so a report reads what
// the label holds at that moment.
qs::UiText& label(GameScene& game, qs::SceneObject& parent, const char* name, std::string text) {
    qs::SceneObject& object = game.scene.create(name, &parent);
    auto& label = game.scene.add<qs::UiText>(object);
    label.text = std::move(text);
    game.labels.emplace_back(name, &label);
    return label;
}

void build_managers(GameScene& game, const SceneValues& values) {
    qs::Scene& scene = game.scene;
    GameManager& manager = scene.add<GameManager>(scene.create("GameManager"));
    scene.set_execution_order(manager, game_manager_order);
    manager.peakLevel = values.peakLevel;
    manager.Tutorial = &hidden_object(game, "Tutorial");
    manager.WonText = &hidden_object(game, "WonText");
    manager.WonButton = &hidden_object(game, "WonButton");
    manager.BowTut = &hidden_object(game, "BowTut");
    manager.SettingsTut = &hidden_object(game, "SettingsTut");
    game.game = &manager;

    ModifierManager& modifiers = scene.add<ModifierManager>(scene.create("ModifierManager"));
    scene.set_execution_order(modifiers, modifier_manager_order);
    modifiers.ModifierUICounter = &scene.create("ModifierUICounter");
    label(game, *modifiers.ModifierUICounter, "ModifierCount", "0");
    // Bare objects here: build_modifier_picker later gives these three their place, size and
    // picture or text, so they must exist by then.
    modifiers.SwipeShower = &hidden_object(game, "SwipeShower");
    modifiers.Shake = &hidden_object(game, "Shake");
    modifiers.PlaceBuildText = &hidden_object(game, "PlaceBuildText");
    game.modifiers = &modifiers;
}

void build_mining_controls(GameScene& game) {
    qs::Scene& scene = game.scene;
    ClickMining& click = scene.add<ClickMining>(scene.create("ClickMine"));
    scene.add<lookforshake>(scene.create("lookforshake"));
    // The action holds a reference to the behaviour, so it may be pressed only while the scene
    // that holds it lives.
    game.controls.bind("click_mine", [&click] { click.ClickMine(); });
}

using BuildStage = void (*)(GameScene&, const SceneValues&);

// In this order: the managers first, the scene loaded last.
constexpr BuildStage build_stages[] = {
    [](GameScene& game, const SceneValues& values) { build_managers(game, values); },
    [](GameScene& game, const SceneValues&) { build_mining_controls(game); },
    [](GameScene& game, const SceneValues& values) { build_carousel(game, values); },
    [](GameScene& game, const SceneValues&) { fill_sprite_catalogues(game); },
    [](GameScene& game, const SceneValues& values) { build_presentation(game, values); },
    [](GameScene& game, const SceneValues&) {
        build_unlock_moment(game);
        build_unlock(game);
        // Last of the three: the picker looks up the unlock panel's ActiveModifier object and
        // throws when it is not there yet.
        build_modifier_picker(game);
    },
    [](GameScene& game, const SceneValues& values) {
        build_ads(game);
        build_special_tools(game, values);
    },
    [](GameScene& game, const SceneValues&) {
        build_audio(game);
        build_settings_menu(game);
        build_start_cover(game);
    },
    [](GameScene& game, const SceneValues&) { game.scene.load(); },
};

}  // namespace

// The values are kept as a member because the stages read them in later calls, when the caller's
// own may be gone.
GameSceneStart::GameSceneStart(qs::Services services, SceneValues values)
    : game_(std::make_unique<GameScene>(services)), values_(std::move(values)) {}

// With nine stages, the first eight calls return false and the ninth loads the scene and returns
// true. Further calls run nothing and return true again.
bool GameSceneStart::step() {
    if (next_stage_ < std::size(build_stages)) build_stages[next_stage_++](*game_, values_);
    return next_stage_ == std::size(build_stages);
}

std::unique_ptr<GameScene> start_game_scene(qs::Services services, const SceneValues& values) {
    GameSceneStart start(services, values);
    while (!start.step()) {}
    return start.take();
}
