#include "scene/carousel_scene.h"

#include <array>

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "core/tool_type.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace {

struct ToolSetup {
    toolr tool;
    blockr DefaultBlock;
    headr DefaultHead;
};

// The ring in the order the tools unlock: each tool works on what the one before it collects, and a
// swipe to the right brings the next one to the front. The game manager orders them by x, so they
// are laid out left to right in this order before it places them on the ring.
constexpr std::array<ToolSetup, 8> tools{{
    {toolr::pickaxe, blockr::stone_cobblestone, headr::nothing},
    {toolr::axe, blockr::wood_oak, headr::nothing},
    {toolr::hoe, blockr::hoe_grass, headr::nothing},
    {toolr::flintSteel, blockr::flintsteel, headr::nothing},
    {toolr::sword, blockr::nothing, headr::zombie},
    {toolr::shovel, blockr::grass_dirt, headr::nothing},
    {toolr::place, blockr::stone_cobblestone, headr::nothing},  // the block every player has most of
    {toolr::bow, blockr::nothing, headr::skeleton},
}};

}  // namespace

void build_carousel(GameScene& game, const SceneValues& values) {
    qs::Scene& scene = game.scene;
    qs::SceneObject& pivot = scene.create("RotatePoint");
    pivot.transform().set_position(values.carousel_pivot);
    scene.add<RotatePoint>(pivot).RotationSpeed = values.RotationSpeed;

    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ToolSetup& setup = tools[i];
        qs::SceneObject& object = scene.create(std::string(enum_name(setup.tool)), &pivot);
        object.transform().set_position(values.carousel_pivot + qs::Vec3(float(i), 0, 0));
        if (setup.tool == toolr::pickaxe) object.set_tag("pickaxe");
        auto& tool = scene.add<_ToolType>(object);
        tool.iTool = setup.tool;
        tool.DefaultBlock = setup.DefaultBlock;
        tool.DefaultHead = setup.DefaultHead;
        scene.set_execution_order(tool, tool_order);
        qs::SceneObject& picture = scene.create("tool", &object);
        picture.transform().set_local_scale(qs::Vec3(values.tool_picture_scale));
        scene.add<qs::SpriteRenderer>(picture);
    }

    scene.add<qs::Camera>(scene.create("Main Camera"));
    GameManager& manager = *game.game;
    game.controls.bind("switch_textures", [&manager] { manager.SwitchTextures(); });
}
