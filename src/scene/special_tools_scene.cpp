#include "scene/special_tools_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/tool_type.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "scene/game_scene.h"
#include "scene/scene_values.h"
#include "tools/bow.h"
#include "tools/flint_steel.h"
#include "tools/place.h"

namespace {

// Where the flames stand on the block, in world units from its centre as the camera sees it: low
// on its face, since a flame is hottest at its foot and licks upwards over the block.
constexpr std::array<qs::Vec3, 8> flame_slots{{
    {-1.9f, -1.1f, 0}, {0.0f, -1.3f, 0}, {1.9f, -1.1f, 0}, {-1.0f, -0.4f, 0},
    {1.0f, -0.4f, 0},  {-2.1f, 0.5f, 0}, {2.1f, 0.5f, 0},  {0.0f, 0.2f, 0},
}};

_ToolType* tool_of(qs::Scene& scene, toolr which) {
    for (_ToolType* tool : scene.find_all<_ToolType>())
        if (tool->iTool == which) return tool;
    return nullptr;
}

// How the arrows' space is laid over the camera's axes: turned about the view and shrunk so that the
// bow's flight, from the bow to its end, runs from where the bow is seen to where the arrows aim.
struct ArrowSpaceFit {
    float turn_radians, scale;
};
ArrowSpaceFit fit_arrow_space(const SceneValues& values) {
    const glm::vec2 flight(values.arrow_flight_end - values.arrow_origin_from_bow);
    const glm::vec2 seen(values.arrow_aim - values.tool_held_at);
    return {std::atan2(seen.y, seen.x) - std::atan2(flight.y, flight.x), glm::length(seen) / glm::length(flight)};
}

// The space the bow's arrow numbers are laid out in: x and y turned from the camera's right and up,
// z away from it, set so that an arrow starts just before the bow in front and flies into the head.
// Those numbers put the bow 7 units nearer than their origin and an arrow 1 unit left of it.
qs::SceneObject& arrow_space(qs::Scene& scene, const SceneValues& values) {
    qs::SceneObject& space = scene.create("ArrowSpace");
    // The front of the ring: its first point, where the game manager puts the camera's tool.
    const float radius = 8 * 1.1871428f;
    const float angle = 22.5f * 0.017453292f;
    const qs::Vec3 pivot = values.carousel_pivot;
    const qs::Vec3 front(pivot.x + std::sin(angle) * radius, 0, pivot.y + std::cos(angle) * radius);
    const qs::Vec3 forward = glm::normalize(qs::Vec3(pivot.x, 0, pivot.y) - front);
    const qs::Quat view = qs::look_rotation(forward);
    const ArrowSpaceFit fit = fit_arrow_space(values);
    space.transform().set_rotation(view * glm::angleAxis(fit.turn_radians, qs::Vec3(0, 0, 1)));
    space.transform().set_local_scale(qs::Vec3(fit.scale));
    // Where the bow in front is seen, under the block, not its ring point itself.
    space.transform().set_position(front + view * values.tool_held_at);
    space.transform().set_position(space.transform().transform_point(-values.arrow_origin_from_bow));
    return space;
}

// The template every shot clones: active, so its clones are, yet drawing nothing until a shot
// gives the clone its sprite.
qs::SceneObject& arrow_template(qs::Scene& scene, const SceneValues& values) {
    qs::SceneObject& arrow = scene.create("Arrow", &arrow_space(scene, values));
    arrow.transform().set_local_scale(qs::Vec3(values.tool_picture_scale / fit_arrow_space(values).scale));
    scene.add<qs::SpriteRenderer>(arrow);
    return arrow;
}

void build_fires(GameScene& game, flintSteel& fires) {
    qs::Scene& scene = game.scene;
    fires.FireSoundsContainer = &scene.create("FireSoundsContainer");
    if (qs::Resources* resources = scene.services().resources) fires.FireSprites = resources->load_all_sprites("fire");
    std::erase_if(fires.FireSprites, [](const qs::Sprite* sprite) { return !sprite->name.starts_with("flame_"); });

    // In front of the block and its cracks, in the block's own space (it turns to face the camera),
    // at world size: the flames' own random sizes are in world units.
    qs::SceneObject* block = scene.find("Target");
    qs::SceneObject& slots = scene.create("FireSlots", block);
    float block_scale = block ? block->transform().local_scale().x : 1;
    slots.transform().set_local_scale(qs::Vec3(1 / block_scale));
    slots.transform().set_local_position(qs::Vec3(0, 0, -0.03f));
    for (std::size_t i = 0; i < flame_slots.size(); ++i) {
        qs::SceneObject& slot = scene.create("FireSlot", &slots);
        // Each a little nearer than the one before, so overlapping flames keep a steady order.
        slot.transform().set_local_position(flame_slots[i] - qs::Vec3(0, 0, 0.01f * float(i)));
        fires.fireSR.push_back(&scene.add<qs::SpriteRenderer>(slot));
    }
}

}  // namespace

void build_special_tools(GameScene& game, const SceneValues& values) {
    qs::Scene& scene = game.scene;
    if (_ToolType* hand = tool_of(scene, toolr::place)) scene.add<Place>(hand->object());

    // The bow trembles and changes its picture: it sits on the tool's picture, not on the tool.
    if (_ToolType* archer = tool_of(scene, toolr::bow))
        if (qs::SceneObject* picture = archer->object().find_child("tool"))
            scene.add<bow>(*picture).Arrow = &arrow_template(scene, values);

    if (_ToolType* flint = tool_of(scene, toolr::flintSteel)) build_fires(game, scene.add<flintSteel>(flint->object()));
}
