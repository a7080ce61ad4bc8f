#include "scene/presentation_scene.h"

#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "scene/game_scene.h"
#include "scene/presentation/swing_motion.h"
#include "scene/presentation/target_display.h"

namespace {

constexpr float target_scale = 4.5f;     // the block is drawn this many times a tool's size
constexpr float fragment_scale = 0.18f;  // of the block's size

qs::SpriteRenderer& world_sprite(qs::Scene& scene, const char* name, qs::SceneObject* parent, float scale) {
    qs::SceneObject& object = scene.create(name, parent);
    object.transform().set_local_scale(qs::Vec3(scale));
    return scene.add<qs::SpriteRenderer>(object);
}

}  // namespace

void build_presentation(GameScene& game, const SceneValues& values) {
    qs::Scene& scene = game.scene;
    qs::SceneObject& holder = scene.create("TargetDisplay");
    if (const auto pivot = scene.find_first<RotatePoint>())
        holder.transform().set_position(pivot->object().transform().position() + qs::Vec3(0, values.target_height, 0));
    TargetDisplay& display = scene.add<TargetDisplay>(holder);
    display.target = &world_sprite(scene, "Target", &holder, target_scale);
    // A hair in front of the block, in its own space (it faces the camera).
    display.cracks = &world_sprite(scene, "Cracks", &display.target->object(), 1.0f);
    display.cracks->object().transform().set_local_position(qs::Vec3(0, 0, -0.01f));
    for (auto& fragment : display.fragments) fragment = &world_sprite(scene, "Fragment", &display.target->object(), fragment_scale);

    scene.add<SwingMotion>(scene.create("SwingMotion"));

    // The counter under the block: the modifier's picture, its count beneath.
    qs::SceneObject& counter = *game.modifiers->ModifierUICounter;
    counter.transform().set_position(qs::Vec3(540, 1430, 0));
    auto& rect = scene.add<qs::UiRect>(counter);
    rect.width = rect.height = 110;
    if (qs::SceneObject* count = counter.child(0)) {
        count->transform().set_local_position(qs::Vec3(0, 100, 0));
        auto& count_rect = scene.add<qs::UiRect>(*count);
        count_rect.width = 400;
        count_rect.height = 80;
        count->get<qs::UiText>()->font_size = 64;
    }
}
