// How a hit feels and looks: a buzz per swing and a stronger one per break, the camera's punch that
// leaves its line of sight alone, the ring's pictures moved while its tools stay put, and a locked
// tool's block greyed under its lock with no place hint, and the "+1" of a break flying to the
// counter, which pops as it lands.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "platform/haptics/recorded_haptics.h"
#include "platform/render/ui.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui_text.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

const qs::RecordedHaptics& haptics(Scenario& game) {
    return *dynamic_cast<const qs::RecordedHaptics*>(game.runner().scene().services().haptics);
}

qs::SpriteRenderer& renderer(Scenario& game, std::string_view name) {
    return *game.runner().scene().find(name)->get<qs::SpriteRenderer>();
}

TEST(HitFeel, EverySwingBuzzesShortlyAndTheBreakingOneBuzzesHardAtItsBlow) {
    Scenario game;
    game.run(jerks(3));
    EXPECT_EQ(haptics(game).pulses, 3);
    EXPECT_LT(haptics(game).last_strength, 0.5f);
    game.run(jerks(1) + "frames 10\n");  // the fourth collects cobblestone
    EXPECT_EQ(haptics(game).pulses, 5);
    EXPECT_EQ(haptics(game).last_strength, 1.0f);
    EXPECT_GT(haptics(game).last_seconds, 0.05f);
}

TEST(HitFeel, TheCameraPunchesAlongItsLineOfSightAndComesBackToWhereItStood) {
    Scenario game;
    game.run(jerks(3));
    const qs::Transform& camera = *GameManager::I()->mainCameraT;
    const qs::Vec3 stood = camera.position(), looking = camera.forward();
    game.run("accel 0 -0.5 -1\nframes 1\naccel 0 0 -1\nframes 6\n");  // the blow lands with the sixth frame
    EXPECT_GT(glm::distance(camera.position(), stood), 0.1f);
    EXPECT_LT(glm::distance(camera.forward(), looking), 1e-5f);
    game.run("frames 30");
    EXPECT_LT(glm::distance(camera.position(), stood), 1e-4f);
}

// Where the tool in front's picture is seen from its ring point, across the camera's view; the
// tool itself, which the game reads, stands five units before the camera as the game puts it.
float drawn_aside(Scenario& game, toolr which) {
    const qs::Transform& camera = *GameManager::I()->mainCameraT;
    for (_ToolType* tool : game.runner().scene().find_all<_ToolType>()) {
        if (tool->iTool != which) continue;
        const qs::Transform& held = tool->object().transform();
        EXPECT_LT(glm::distance(held.position(), camera.position() + camera.forward() * 5.0f), 1e-3f);
        qs::Vec3 picture = held.inverse_transform_point(tool->object().find_child("tool")->transform().position());
        return glm::length(qs::Vec3(picture.x, picture.y, 0));
    }
    return 0;
}

TEST(HitFeel, TheToolInFrontIsDrawnAsideWhileTheToolItselfStaysOnItsRingPoint) {
    Scenario game;
    game.run(jerks(2));
    EXPECT_GT(drawn_aside(game, toolr::pickaxe), 0.5f);
    // The bow puts its picture back at rest after a shot: it is drawn aside again.
    game.run("pref int grass_dirt 12\npref int grass_sand 5\npref int creper 5\npref int Won 2\n" + swipes("left", 1) +
             "longtap start\nwait 1\nlongtap end\nframes 5\n");
    ASSERT_EQ(GameManager::I()->ActiveTool, toolr::bow);
    EXPECT_GT(drawn_aside(game, toolr::bow), 0.5f);
}

// A shake before the tool may swing again (a swing's 0.12 s have not passed)
// swings nothing, plays nothing and collects nothing, but the tool in front twitches: its picture turns otherwise than
// it does in the same frames without that shake.
TEST(HitFeel, AShakeTooEarlyTwitchesTheToolWithoutASwingASoundOrAUnit) {
    // One game at a time: the game's singletons belong to the last one made.
    auto played = [](const std::string& then, std::vector<nlohmann::json>* events = nullptr) {
        Scenario game;
        game.run(jerks(1, 5));  // the next frame is 0.083 s after the swing
        auto later = game.run(then);
        if (events) *events = later;
        for (_ToolType* tool : game.runner().scene().find_all<_ToolType>())
            if (tool->iTool == toolr::pickaxe) return tool->object().find_child("tool")->transform().rotation();
        return qs::Quat{};
    };
    std::vector<nlohmann::json> early;
    const qs::Quat twitched = played("accel 0 -0.5 -1\nframes 1\naccel 0 0 -1\nframes 3\n", &early);
    const qs::Quat at_rest = played("frames 4\n");
    for (const char* answer : {"swing", "sound", "collect"}) EXPECT_TRUE(only(early, answer).empty()) << answer;
    EXPECT_LT(std::abs(glm::dot(twitched, at_rest)), 1 - 1e-6f);
}

// The place hint shows whenever the place tool comes to the front, locked or without a unit to place.
TEST(HitFeel, ALockedToolsBlockIsGreyedUnderItsLockAndThePlaceHintStillShows) {
    Scenario game;
    game.run(std::string("accel 0 0 -1\n") + past_cover + swipes("left", 2));  // the place tool, locked
    ASSERT_EQ(GameManager::I()->ActiveTool, toolr::place);
    EXPECT_LT(renderer(game, "Target").color.r, 0.5f);
    EXPECT_EQ(renderer(game, "Lock").color.a, 1.0f);
    const qs::SceneObject& hint = *ModifierManager::I()->PlaceBuildText;
    EXPECT_TRUE(hint.active_in_hierarchy());
    EXPECT_EQ(hint.get<qs::UiText>()->color.a, 1.0f);

    game.run(swipes("right", 2));  // back to the pickaxe, never locked
    EXPECT_EQ(renderer(game, "Target").color.r, 1.0f);
    EXPECT_EQ(renderer(game, "Lock").color.a, 0.0f);
}

TEST(HitFeel, ABreaksPlusOneFliesFromTheBlockToTheCounterWhichPopsAsItLands) {
    Scenario game;
    qs::Scene& scene = game.runner().scene();
    const qs::UiText& plus = *scene.find("PlusOne")->get<qs::UiText>();
    const qs::UiRect& counter = *ModifierManager::I()->ModifierUICounter->get<qs::UiRect>();
    const float counter_size = counter.width;
    game.run(jerks(3));
    EXPECT_EQ(plus.color.a, 0.0f);  // nothing collected yet
    game.run(jerks(1));  // the fourth collects cobblestone
    float widest = counter_size, lowest_seen = -1e9f, faded_y = 0;
    bool seen = false;
    for (int frame = 0; frame < 90; ++frame) {
        game.run("frames 1");
        widest = std::max(widest, counter.width);
        if (plus.color.a > 0.5f) {
            seen = true;
            lowest_seen = std::max(lowest_seen, plus.object().transform().position().y);
        }
        faded_y = plus.object().transform().position().y;
    }
    EXPECT_TRUE(seen);
    // Seen on its way down past the block's lower edge, and landed on the counter, which popped.
    EXPECT_GT(lowest_seen, 1100.0f);
    EXPECT_EQ(faded_y, ModifierManager::I()->ModifierUICounter->transform().position().y);
    EXPECT_GT(widest, counter_size * 1.2f);
    EXPECT_EQ(plus.color.a, 0.0f);
    EXPECT_EQ(counter.width, counter_size);
}

}  // namespace
