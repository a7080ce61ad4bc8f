#include "scene/presentation_scene.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "ads/ADD.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui.h"
#include "platform/resources/resources.h"
#include "scene/game_scene.h"
#include "scene/interface_builder.h"
#include "scene/presentation/target_display.h"
#include "scene/presentation/tool_display.h"

namespace {

constexpr float target_scale = 4.5f;   // the block is drawn this many times a tool's size
constexpr float backdrop_distance = 40;  // from the camera: far behind everything else
constexpr float backdrop_scale = 2.5f;   // its 1080 x 1920 pixels then fill the view at that distance
constexpr float lock_scale = 1.6f;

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

// The sky and the ground behind the ring, across the camera's view. The camera stands behind the
// ring's first point looking at the pivot (the game manager puts it there), so the backdrop stands
// on that line, far beyond the pivot, turned the same way.
void build_backdrop(qs::Scene& scene, const SceneValues& values) {
    const float radius = 8 * 1.1871428f;
    const float angle = 22.5f * 0.017453292f;
    const qs::Vec3 pivot = values.carousel_pivot;
    const qs::Vec3 front(pivot.x + std::sin(angle) * radius, 0, pivot.y + std::cos(angle) * radius);
    const qs::Vec3 forward = glm::normalize(qs::Vec3(pivot.x, 0, pivot.y) - front);
    const qs::Vec3 camera = front - forward * 5.0f;
    qs::SpriteRenderer& backdrop = world_sprite(scene, "Backdrop", nullptr, backdrop_scale);
    backdrop.object().transform().set_position(camera + forward * backdrop_distance);
    backdrop.object().transform().set_rotation(qs::look_rotation(forward));
    if (qs::Resources* resources = scene.services().resources)
        for (const qs::Sprite* sprite : resources->load_all_sprites("scenery"))
            if (sprite->name == "backdrop") backdrop.sprite = sprite;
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
    build_backdrop(scene, values);
    qs::SceneObject& holder = scene.create("TargetDisplay");
    if (const auto pivot = scene.find_first<RotatePoint>())
        holder.transform().set_position(pivot->object().transform().position() + qs::Vec3(0, values.target_height, 0));
    TargetDisplay& display = scene.add<TargetDisplay>(holder);
    display.target = &world_sprite(scene, "Target", &holder, target_scale);
    // A hair in front of the block, in its own space (it faces the camera).
    qs::SceneObject& block = display.target->object();
    // The flash lights the face under its cracks, so they show through it.
    display.flash = &world_sprite(scene, "Flash", &block, 1.0f);
    display.flash->object().transform().set_local_position(qs::Vec3(0, 0, -0.005f));
    display.cracks = &world_sprite(scene, "Cracks", &block, 1.0f);
    display.cracks->object().transform().set_local_position(qs::Vec3(0, 0, -0.01f));
    display.flash->color.a = 0;
    display.lock = &world_sprite(scene, "Lock", &block, lock_scale / target_scale);
    display.lock->object().transform().set_local_position(qs::Vec3(0, 0, -0.05f));
    display.lock->color.a = 0;
    for (auto& piece : display.pieces) piece = &world_sprite(scene, "Debris", nullptr, 1.0f);
    display.place_hint = game.modifiers->PlaceBuildText;

    ToolDisplay& tools = scene.add<ToolDisplay>(scene.create("ToolDisplay"));
    tools.picture_scale = values.tool_picture_scale;
    tools.held_at = values.tool_held_at;
    tools.target = &display;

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

void build_start_cover(GameScene& game) {
    auto add = game.scene.find_first<ADD>();
    if (!add || !add->Living4ADs) return;
    InterfaceBuilder builder(game);
    builder.image("Cover", add->Living4ADs, qs::Vec3(qs::reference_width / 2, qs::reference_height / 2, 0),
                  qs::reference_width, qs::reference_height, "cover");
}
