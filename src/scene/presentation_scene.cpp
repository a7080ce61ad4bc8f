#include "scene/presentation_scene.h"

#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/presentation/swing_motion.h"
#include "scene/presentation/target_display.h"

namespace {

constexpr float target_scale = 4.5f;     // the block is drawn this many times a tool's size
constexpr float fragment_scale = 0.18f;  // of the block's size

// The layout, in reference pixels (1080 x 1920, y down); a position is an element's centre.
constexpr qs::Vec3 counter_centre{540, 1430, 0};
constexpr float counter_size = 110;
constexpr qs::Vec3 count_offset{0, 100, 0};  // under the counter's picture
constexpr float count_width = 400, count_height = 80, count_font = 64;
// Where the camera shows the block, and the thin frame that marks it as the tap target.
constexpr qs::Vec3 block_centre{540, 753, 0};
constexpr float block_size = 660, frame_thickness = 8;
constexpr qs::Color frame_color{1, 0.86f, 0.3f, 0.45f};

qs::SpriteRenderer& world_sprite(qs::Scene& scene, const char* name, qs::SceneObject* parent, float scale) {
    qs::SceneObject& object = scene.create(name, parent);
    object.transform().set_local_scale(qs::Vec3(scale));
    return scene.add<qs::SpriteRenderer>(object);
}

// The block itself is what a player taps in tap-to-mine mode: a control over where it is drawn,
// marked by a thin frame while the mode is on.
void build_click_mine_target(GameScene& game) {
    InterfaceBuilder ui(game);
    qs::SceneObject& target = ui.element("ClickMineTarget", nullptr, block_centre, block_size, block_size);
    target.set_active(false);
    game.scene.add<qs::UiButton>(target).control = "click_mine";
    game.named_objects.push_back(&target);
    game.click_mine_target = &target;
    const float edge = block_size / 2 - frame_thickness / 2;
    const qs::Vec3 edges[4] = {{0, -edge, 0}, {0, edge, 0}, {-edge, 0, 0}, {edge, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        bool across = i < 2;
        ui.panel("Frame", &target, edges[i], across ? block_size : frame_thickness, across ? frame_thickness : block_size,
                 frame_color);
    }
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
    counter.transform().set_position(counter_centre);
    auto& rect = scene.add<qs::UiRect>(counter);
    rect.width = rect.height = counter_size;
    if (qs::SceneObject* count = counter.child(0)) {
        count->transform().set_local_position(count_offset);
        auto& count_rect = scene.add<qs::UiRect>(*count);
        count_rect.width = count_width;
        count_rect.height = count_height;
        count->get<qs::UiText>()->font_size = count_font;
    }
    build_click_mine_target(game);
}
