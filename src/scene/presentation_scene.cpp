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
#include "scene/layout.h"
#include "scene/presentation/collect_flight.h"
#include "scene/presentation/target_display.h"
#include "scene/presentation/tool_display.h"

namespace {

constexpr float target_scale = 4.5f;   // the block is drawn this many times a tool's size
constexpr float backdrop_distance = 40;  // from the camera: far behind everything else
constexpr float backdrop_scale = 30;     // its middle 90 x 160 pixels then fill the view at that distance
constexpr float lock_scale = 1.6f;

qs::SpriteRenderer& world_sprite(qs::Scene& scene, const char* name, qs::SceneObject* parent, float scale) {
    qs::SceneObject& object = scene.create(name, parent);
    object.transform().set_local_scale(qs::Vec3(scale));
    return scene.add<qs::SpriteRenderer>(object);
}

// The sky and the ground behind the ring, across the camera's view. The camera stands behind the
// ring's first point looking at the pivot (the game manager puts it there), so the backdrop stands
// on that line, far beyond the pivot, turned the same way.
qs::SpriteRenderer& build_backdrop(qs::Scene& scene, const SceneValues& values) {
    const float radius = 8 * 1.1871428f;
    const float angle = 22.5f * 0.017453292f;
    const qs::Vec3 pivot = values.carousel_pivot;
    const qs::Vec3 front(pivot.x + std::sin(angle) * radius, 0, pivot.y + std::cos(angle) * radius);
    const qs::Vec3 forward = glm::normalize(qs::Vec3(pivot.x, 0, pivot.y) - front);
    const qs::Vec3 camera = front - forward * 5.0f;
    qs::SpriteRenderer& backdrop = world_sprite(scene, "Backdrop", nullptr, backdrop_scale);
    backdrop.object().transform().set_position(camera + forward * backdrop_distance);
    backdrop.object().transform().set_rotation(qs::look_rotation(forward));
    backdrop.fills_bars = true;  // the sky and the ground go on into the bars of a taller or wider screen
    if (qs::Resources* resources = scene.services().resources)
        for (const qs::Sprite* sprite : resources->load_all_sprites("scenery"))
            if (sprite->name == "backdrop") backdrop.sprite = sprite;
    return backdrop;
}

// The block itself is what a player taps in tap-to-mine mode: a control over where it is drawn,
// marked by a thin frame while the mode is on and the block can be mined.
void build_click_mine_target(GameScene& game, TargetDisplay& display) {
    using namespace layout::block;
    InterfaceBuilder ui(game);
    qs::SceneObject& target = ui.element("ClickMineTarget", nullptr, centre, size, size);
    target.set_active(false);
    // Only a tap mines: a swipe from the block turns the ring, a finger held on it draws the bow.
    auto& button = game.scene.add<qs::UiButton>(target);
    button.control = "click_mine";
    button.taps_only = true;
    game.named_objects.push_back(&target);
    game.click_mine_target = &target;
    qs::SceneObject& frame = game.scene.create("TapFrame", &target);
    game.named_objects.push_back(&frame);
    display.tap_frame = &frame;
    const float edge = size / 2 - frame_thickness / 2;
    const qs::Vec3 edges[4] = {{0, -edge, 0}, {0, edge, 0}, {-edge, 0, 0}, {edge, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        bool across = i < 2;
        ui.panel("Frame", &frame, edges[i], across ? size : frame_thickness, across ? frame_thickness : size, frame_color);
    }
}

// The "+1" of a break or a kill, over the world and under the interface drawn later.
void build_collect_flight(GameScene& game, const TargetDisplay& display, qs::UiRect& counter) {
    using namespace layout::collect_flight;
    InterfaceBuilder ui(game);
    qs::SceneObject& label = ui.element("PlusOne", nullptr, layout::block::centre, width, height);
    auto& text = game.scene.add<qs::UiText>(label);
    text.text = "+1";
    text.font_size = font;
    auto& flight = game.scene.add<CollectFlight>(label);
    flight.display = &display;
    flight.text = &text;
    flight.counter = &counter;
}

}  // namespace

void build_presentation(GameScene& game, const SceneValues& values) {
    qs::Scene& scene = game.scene;
    qs::SpriteRenderer& backdrop = build_backdrop(scene, values);
    qs::SceneObject& holder = scene.create("TargetDisplay");
    if (const auto pivot = scene.find_first<RotatePoint>())
        holder.transform().set_position(pivot->object().transform().position() + qs::Vec3(0, values.target_height, 0));
    TargetDisplay& display = scene.add<TargetDisplay>(holder);
    display.target = &world_sprite(scene, "Target", &holder, target_scale);
    display.backdrop = &backdrop.object().transform();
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

    ToolDisplay& tools = scene.add<ToolDisplay>(scene.create("ToolDisplay"));
    tools.picture_scale = values.tool_picture_scale;
    tools.held_at = values.tool_held_at;
    tools.target = &display;

    // The counter under the block: the modifier's picture, its count beneath.
    qs::SceneObject& counter = *game.modifiers->ModifierUICounter;
    counter.transform().set_position(layout::counter::centre);
    auto& rect = scene.add<qs::UiRect>(counter);
    rect.width = rect.height = layout::counter::size;
    if (qs::SceneObject* count = counter.child(0)) {
        count->transform().set_local_position(layout::counter::count_offset);
        auto& count_rect = scene.add<qs::UiRect>(*count);
        count_rect.width = layout::counter::count_width;
        count_rect.height = layout::counter::count_height;
        count->get<qs::UiText>()->font_size = layout::counter::count_font;
    }
    build_click_mine_target(game, display);
    build_collect_flight(game, display, rect);
}

void build_start_cover(GameScene& game) {
    auto add = game.scene.find_first<ADD>();
    if (!add || !add->Living4ADs) return;
    InterfaceBuilder builder(game);
    builder.image("Cover", add->Living4ADs, qs::Vec3(qs::reference_width / 2, qs::reference_height / 2, 0),
                  qs::reference_width, qs::reference_height, "cover");
}
