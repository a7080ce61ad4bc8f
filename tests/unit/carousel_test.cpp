// The tool carousel: the ring around the pivot, the camera behind the pickaxe, the turns that swipes
// start, the carousel's lock, and the tool that reports itself in front at the end of every turn.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "core/swipedetector.h"
#include "core/tool_type.h"
#include "modifiers/modifier_manager.h"
#include "support/log_capture.h"
#include "support/headless_game.h"
#include "support/scenario.h"
#include "support/scripts.h"

namespace {

// About 9.497, the distance from the ring's centre to each tool.
constexpr float radius = 8 * 1.1871428f;
constexpr float pi = 3.14159265f;

void expect_near(qs::Vec3 actual, qs::Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Looked up on each call and not kept, because every new Scenario brings its own scene. The cast
// to a reference throws if the object is of another type, so a wrong one cannot pass as null.
RotatePoint& pivot() { return dynamic_cast<RotatePoint&>(*GameManager::I()->rotatePointData.RotatePoint); }
qs::Transform& camera() { return *GameManager::I()->mainCameraT; }

// Counts the tools that look the same way as the camera. Both directions have length 1, so their
// dot product is the cosine of the angle between them: 1 for the tool in front, but about 0.71 for
// its neighbours at 45 degrees. The margin of 0.1 admits angles up to about 25 degrees and so
// never a neighbour.
int tools_in_front() {
    int front = 0;
    for (_ToolType* tool : GameManager::I()->Tools)
        if (std::abs(glm::dot(tool->object().transform().forward(), camera().forward()) - 1) < 0.1f) ++front;
    return front;
}

// The tool active at the end of each finished turn, in order. A swipe that started no turn leaves
// no entry, so the length also counts the finished turns.
std::vector<std::string> finished_actives(const std::vector<nlohmann::json>& events) {
    return texts_of(events, "rotate_finish", "active");
}

TEST(CarouselPlacement, TheToolsStandOnTheRingInTheirSceneOrderFacingThePivot) {
    Scenario game;
    // The tools are checked after one frame, so that the scene's start has put them in place.
    game.run("frames 1");
    const auto& tools = GameManager::I()->Tools;
    ASSERT_EQ(tools.size(), 8u);
    const toolr order[] = {toolr::pickaxe, toolr::axe,   toolr::hoe,   toolr::flintSteel,
                           toolr::sword,   toolr::shovel, toolr::place, toolr::bow};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tools[i]->iTool, order[i]);
        // Eight tools stand 45 degrees apart, the first half a step off the z axis. Tool 0 at 22.5
        // degrees lies at x = 0.3827 * 9.497 = 3.634 and z = 0.9239 * 9.497 = 8.774. The pivot is
        // at the origin here, so facing it means looking along -at.
        float angle = (22.5f + 45.0f * float(i)) * pi / 180;
        qs::Vec3 at = tools[i]->object().transform().position();
        expect_near(at, qs::Vec3(std::sin(angle) * radius, 0, std::cos(angle) * radius));
        expect_near(tools[i]->object().transform().forward(), glm::normalize(-at));
    }
    // The same place in plain numbers, so a mistake shared by the radius and the formula above
    // would still show.
    expect_near(tools[0]->object().transform().position(), qs::Vec3(3.634f, 0, 8.774f), 2e-3f);
    EXPECT_EQ(GameManager::I()->rotatePointData.PocetStran(), 8);
}

// The pivot's three different coordinates show where each one goes: x stays x, the height 3
// becomes the centre's z, and the depth 7 plays no part in the centre, giving (2, 0, 3). The tools
// still face the real pivot at (2, 3, 7), so they look upwards from the ring.
TEST(CarouselPlacement, ARaisedPivotCentresTheRingAtHeightZeroAndItsHeightAsDepth) {
    SceneValues values;
    values.carousel_pivot = qs::Vec3(2, 3, 7);
    HeadlessGame headless(values);
    headless.frames(1);
    GameScene* game = headless.game.get();

    qs::Vec3 centre(0);
    // The average of points evenly spread on a circle is its centre.
    for (_ToolType* tool : game->game->Tools) centre += tool->object().transform().position() / 8.0f;
    expect_near(centre, qs::Vec3(2, 0, 3));
    for (_ToolType* tool : game->game->Tools) {
        qs::Transform& at = tool->object().transform();
        EXPECT_NEAR(glm::length(at.position() - qs::Vec3(2, 0, 3)), radius, 1e-3);
        expect_near(at.forward(), glm::normalize(qs::Vec3(2, 3, 7) - at.position()));
    }
}

// Sees the camera in the first frame, after the game manager's start and before the frame ends.
class CameraProbe : public qs::Behaviour {
public:
    // No camera value expected in the test is -1, so a probe that never started fails.
    qs::Vec3 position{-1}, angles{-1};

protected:
    // Copies the values, because the camera is moved behind the pickaxe before the same frame ends
    // and could not be read afterwards.
    void on_start() override {
        position = camera().position();
        angles = camera().euler_angles();
    }
};

TEST(CameraPlacement, TheFirstFrameIsSeenFromTheFixedStartThenFromBehindThePickaxe) {
    Scenario game;
    qs::Scene& scene = GameManager::I()->scene();
    CameraProbe& probe = scene.add<CameraProbe>(scene.create("probe"));
    game.run("frames 1");
    expect_near(probe.position, qs::Vec3(5.5f, 0, -13.39f));
    expect_near(probe.angles, qs::Vec3(0, 337.5f, 0));

    qs::Transform& pickaxe = scene.find_with_tag("pickaxe")->transform();
    expect_near(camera().position(), pickaxe.position() - 5.0f * pickaxe.forward());
    // The camera stands 5 beyond the pickaxe on the line from the pivot, at 9.497 + 5 = 14.497
    // from the centre: x = 0.3827 * 14.497 = 5.547 and z = 0.9239 * 14.497 = 13.393.
    expect_near(camera().position(), qs::Vec3(5.547f, 0, 13.393f), 2e-3f);
    expect_near(camera().forward(), glm::normalize(pickaxe.position() - camera().position()));
    EXPECT_EQ(tools_in_front(), 1);
    EXPECT_EQ(GameManager::I()->ActiveTool, toolr::pickaxe);
}

TEST(CarouselTurns, EightSwipesBringEveryToolToTheFrontOnceAndThePickaxeBack) {
    // Swiping right walks through the tools in scene order and left in the reverse order. Both
    // lists end with the pickaxe, as eight turns of 45 degrees make a full circle.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"right", {"axe", "hoe", "flintSteel", "sword", "shovel", "place", "bow", "pickaxe"}},
        {"left", {"bow", "place", "shovel", "sword", "flintSteel", "hoe", "axe", "pickaxe"}},
    };
    for (const auto& [direction, expected] : cases) {
        Scenario game;
        auto events = game.run(swipes(direction, 8));
        EXPECT_EQ(only(events, "rotate_start").size(), 8u) << direction;
        EXPECT_EQ(finished_actives(events), expected) << direction;
        // After a full circle the yaw may read just under 360 instead of 0. Shifting by 1 before
        // the remainder folds both onto zero: 359.995 becomes 360.995, then 0.995, then -0.005.
        EXPECT_NEAR(std::fmod(pivot().object().transform().euler_angles().y + 1, 360) - 1, 0, 1e-2) << direction;
    }
}

TEST(CarouselTurns, OneTurnStepsTheYawBy45AndLastsItsDistanceOverTheSpeed) {
    Scenario game;
    EXPECT_EQ(pivot().GetRotation(direction::right), qs::Vec3(0, -45, 0));
    EXPECT_EQ(pivot().GetRotation(direction::left), qs::Vec3(0, 45, 0));
    auto events = game.run("swipe left\nwait 1");
    auto start = only(events, "rotate_start").at(0), finish = only(events, "rotate_finish").at(0);
    // Start and finish can only fall on whole frames, so the duration may be off by up to a frame
    // and a half.
    EXPECT_NEAR(finish["t"].get<double>() - start["t"].get<double>(), 45.0 / pivot().RotationSpeed, 1.5 / 60);
    EXPECT_NEAR(pivot().object().transform().euler_angles().y, 45, 1e-3);

    LogCapture log;
    // A direction that is no turn gives a zero rotation and one error line, not an exception. The
    // capture begins just before the call, so nothing logged by the turn is counted.
    EXPECT_EQ(pivot().GetRotation(direction::up), qs::Vec3(0, 0, 0));
    EXPECT_EQ(log.lines, std::vector<std::string>{"error: BAD DIRECTION.I can only retrun rotation left&right"});
}

// The order that subscribers can rely on: IsRotating is still false when the start is announced
// and still true when the finish is, and it is cleared before the run returns. By the time this
// finish handler runs, the new tool is in front and the mine counter is back at zero.
TEST(CarouselTurns, EveryTurnEndsWithOneToolInFrontAndTheCounterAtZero) {
    Scenario game;
    std::vector<bool> rotating_at_start, rotating_at_finish;
    std::vector<int> in_front, counter;
    pivot().add_OnStartRotate(&game, [&](qs::Behaviour&, const qs::EventArgs&) {
        rotating_at_start.push_back(RotatePoint::IsRotating);
    });
    pivot().add_OnFinishRotate(&game, [&](qs::Behaviour&, const qs::EventArgs&) {
        rotating_at_finish.push_back(RotatePoint::IsRotating);
        in_front.push_back(tools_in_front());
        counter.push_back(GameManager::I()->BlockData.numberOfMines);
    });
    for (int i = 0; i < 8; ++i) {
        // Set anew before each turn, so that a zero at the finish proves that this very turn
        // cleared it.
        GameManager::I()->BlockData.numberOfMines = 3;
        // The third and sixth turns go left, which covers changes of direction as well as repeats.
        game.run(i % 3 == 2 ? swipes("left", 1) : swipes("right", 1));
        EXPECT_FALSE(RotatePoint::IsRotating);
    }
    EXPECT_EQ(rotating_at_start, std::vector<bool>(8, false));
    EXPECT_EQ(rotating_at_finish, std::vector<bool>(8, true));
    EXPECT_EQ(in_front, std::vector<int>(8, 1));
    EXPECT_EQ(counter, std::vector<int>(8, 0));
}

TEST(CarouselLock, ASwipeWhileTurningInAMenuOrHeldBySwipedetectorDoesNothing) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* script;
        std::vector<std::string> finished;
    };
    // A refused swipe is dropped, not kept for later: the first two cases wait a full second and
    // still see a single turn. The second also shows that the lock holds from the first swipe on,
    // before the ring has moved.
    const Case cases[] = {
        {"a swipe while the ring turns", [] {}, "swipe right\nframes 5\nswipe left\nwait 1", {"axe"}},
        {"two swipes before the turn began", [] {}, "swipe right\nswipe right\nwait 1", {"axe"}},
        {"a menu is open", [] { GameManager::I()->MenuOpen = true; }, "swipe right\nwait 1", {}},
        {"swipedetector is enabled",
         [] {
             qs::Scene& scene = GameManager::I()->scene();
             scene.add<swipedetector>(scene.create("swipedetector"));
         },
         "swipe right\nwait 1\nswipe left\nwait 1",
         {}},
    };
    for (const Case& c : cases) {
        Scenario game;
        // Runs after the Scenario is built, since the setups reach into its game manager and
        // scene.
        c.setup();
        EXPECT_EQ(finished_actives(game.run(c.script)), c.finished) << c.what;
        EXPECT_EQ(GameManager::I()->ActiveTool, c.finished.empty() ? toolr::pickaxe : toolr::axe) << c.what;
    }
}

// The swipe made under the lock is not replayed once the lock is lifted, so the second run ends
// one step from the pickaxe, at the axe.
TEST(CarouselLock, DisablingSwipedetectorFreesTheCarousel) {
    Scenario game;
    qs::Scene& scene = GameManager::I()->scene();
    swipedetector& lock = scene.add<swipedetector>(scene.create("swipedetector"));
    EXPECT_TRUE(finished_actives(game.run("swipe right\nwait 1")).empty());
    lock.set_enabled(false);
    EXPECT_EQ(finished_actives(game.run("swipe right\nwait 1")), std::vector<std::string>{"axe"});
}

// IsRotating is static and so outlives the scene. The restart comes three frames into a turn that
// never finishes; were the flag left set, the swipe after it would be ignored. Hence two starts
// but one finish, and the new game turns left from the pickaxe to the bow.
TEST(CarouselLock, AGameStartedAgainMidTurnIsNotLeftLocked) {
    Scenario game;
    auto events = game.run("swipe right\nframes 3\nrestart\nswipe left\nwait 1");
    EXPECT_EQ(only(events, "rotate_start").size(), 2u);
    EXPECT_EQ(finished_actives(events), std::vector<std::string>{"bow"});
}

TEST(CarouselSubscriptions, OnlyEnabledBehavioursReactToSwipesAndTurns) {
    Scenario game;
    GameManager::I()->set_enabled(false);
    EXPECT_TRUE(only(game.run("swipe right\nwait 1"), "rotate_start").empty());
    GameManager::I()->set_enabled(true);
    // Here the ring may turn again, but ActiveTool is set by the tool's own report. With the axe
    // disabled nobody reports, and the old value stays.
    GameManager::I()->scene().find("axe")->get<_ToolType>()->set_enabled(false);
    game.run("swipe right\nwait 1");
    EXPECT_EQ(GameManager::I()->ActiveTool, toolr::pickaxe) << "the axe in front no longer reports";
}

// A vertical swipe hides the hint without turning the ring, and the first one also sets showmine,
// which the pickaxe later uses up to show the shake hint.
TEST(SwipeHint, UpAndDownOnlyHideTheSwipeHint) {
    Scenario game;
    ModifierManager& modifiers = *ModifierManager::I();
    modifiers.SwipeShower->set_active(true);
    auto events = game.run("swipe up\nwait 1");
    EXPECT_FALSE(modifiers.SwipeShower->active_self());
    EXPECT_TRUE(modifiers.showmine);
    events = game.run("swipe down\nwait 1\ndump");
    EXPECT_TRUE(only(events, "rotate_start").empty());
    EXPECT_EQ(events.back()["active_tool"], "pickaxe");
    EXPECT_FALSE(modifiers.SwipeShower->active_self());
}

TEST(SwipeHint, ThePickaxeShowsTheShakeHintForFiveSecondsOnceAfterTheSwipeHint) {
    Scenario game;
    ModifierManager& modifiers = *ModifierManager::I();
    modifiers.SwipeShower->set_active(true);
    auto events = game.run(swipes("right", 1) + swipes("left", 1) + "dump");
    EXPECT_FALSE(modifiers.showmine);
    EXPECT_TRUE(modifiers.Shake->active_self());
    // Part of the five seconds has already passed between the last finish and the dump. It is
    // taken off the next wait so that the checks fall 4.9 and 5.1 seconds after the hint appeared.
    double shown_for = events.back()["t"].get<double>() - only(events, "rotate_finish").back()["t"].get<double>();
    game.run("wait " + std::to_string(4.9 - shown_for));
    EXPECT_TRUE(modifiers.Shake->active_self());
    game.run("wait 0.2");
    EXPECT_FALSE(modifiers.Shake->active_self());
    game.run(swipes("right", 1) + swipes("left", 1));
    EXPECT_FALSE(modifiers.Shake->active_self()) << "no new swipe hint, no new shake hint";
}

TEST(ToolReport, EachToolFillsInItsDefaultWhenNothingIsActive) {
    struct Expected {
        const char* tool;
        blockr block;
        headr head;
    };
    const Expected after_each_swipe[] = {
        {"axe", blockr::wood_oak, headr::nothing},        {"hoe", blockr::hoe_grass, headr::nothing},
        {"flintSteel", blockr::flintsteel, headr::nothing}, {"sword", blockr::nothing, headr::zombie},
        {"shovel", blockr::grass_dirt, headr::nothing},   {"place", blockr::stone_cobblestone, headr::nothing},
        {"bow", blockr::nothing, headr::skeleton},        {"pickaxe", blockr::stone_cobblestone, headr::nothing},
    };
    // Every turn starts by clearing both active values (the modifier model saves them), and no tool
    // but the pickaxe has been saved before it comes round, so each one fills in its default.
    Scenario game;
    ModifierManager& modifiers = *ModifierManager::I();
    for (const Expected& expected : after_each_swipe) {
        // One turn per run, with the dump last, so back() is the state right after this tool's
        // report.
        auto state = game.run(swipes("right", 1) + "dump").back();
        EXPECT_EQ(state["active_tool"], expected.tool);
        EXPECT_EQ(modifiers.ActieveBlock, expected.block) << expected.tool;
        EXPECT_EQ(modifiers.ActieveHead, expected.head) << expected.tool;
        EXPECT_EQ(state["active"]["PlaceBuildText"], std::string(expected.tool) == "place") << expected.tool;
    }
}

// The report fills in only what is missing: the sword's saved choice, loaded after the report,
// wins over its default, and the block stays cleared.
TEST(ToolReport, AChosenMobIsKeptAndTheSwordLeavesNothingWithoutADefault) {
    Scenario game;
    ModifierManager& modifiers = *ModifierManager::I();
    // The saved choice must be written before the turns, as it is loaded when the sword arrives.
    // The sword is the fourth tool to the right, after axe, hoe and flintSteel.
    game.run("pref string sword creper\n" + swipes("right", 4));
    EXPECT_EQ(GameManager::I()->ActiveTool, toolr::sword);
    EXPECT_EQ(modifiers.ActieveHead, headr::creper);
    EXPECT_EQ(modifiers.ActieveBlock, blockr::nothing);

    GameManager::I()->scene().find("sword")->get<_ToolType>()->DefaultHead = headr::nothing;
    // Cleared before leaving because the next turn saves the active mob for the sword; otherwise
    // creper would be loaded again on the way back. With neither a saved mob nor a default, the
    // report has nothing to fill in.
    modifiers.ActieveHead = headr::nothing;
    game.run(swipes("right", 1) + swipes("left", 1));
    EXPECT_EQ(modifiers.ActieveHead, headr::nothing);
}

}  // namespace
