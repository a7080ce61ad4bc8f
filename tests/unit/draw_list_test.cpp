// What the frame's draw list leaves out (boxes that show nothing inside the layout, and the bars'
// backdrop on a screen of the layout's own shape), and which frames are drawn at all.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/redraw_gate.h"
#include "platform/render/ui.h"
#include "platform/scene/scene.h"

namespace {

// A scene of plain boxes at the given centres, each 100 x 100 reference pixels.
struct Boxes {
    explicit Boxes(std::initializer_list<glm::vec2> centres) {
        for (glm::vec2 centre : centres) {
            qs::SceneObject& box = scene.create("box");
            box.transform().set_position(qs::Vec3(centre, 0));
            scene.add<qs::UiRect>(box);
            scene.add<qs::UiImage>(box).color = qs::Color{1, 0, 0, 1};
        }
        scene.load();
    }
    qs::Scene scene{qs::Services{}};
};

// The boxes drawn through a redraw gate, a frame at a time on a clock of their own.
struct GatedBoxes : Boxes {
    using Boxes::Boxes;
    // Lists the next frame, `step` seconds after the last, on a screen of the given size: whether
    // the gate draws it.
    bool frame(double step, float width = 540, float height = 960) {
        now += step;
        list.begin(qs::Viewport::fit(width, height));
        list.add_scene(scene);
        return gate.wants(list, now);
    }
    qs::DrawList list;
    qs::RedrawGate gate;
    double now = 0;
};

TEST(DrawList, BoxesWhollyOutsideTheLayoutAreNotListedAndOnesAcrossItsEdgeAre) {
    Boxes boxes({{540, 960}, {-300, 960}, {1500, 960}, {540, -51}, {540, 1960}, {1100, 960}});
    qs::DrawList list;
    list.begin(qs::Viewport::fit(540, 960));
    std::size_t backdrop = list.quads().size();
    list.add_scene(boxes.scene);
    ASSERT_EQ(list.quads().size() - backdrop, 3u);  // the middle one, the one just off the bottom edge, the right one across it
    EXPECT_EQ(list.quads()[backdrop].corners[0], glm::vec2(245, 455));
    EXPECT_EQ(list.quads()[backdrop + 2].corners[0], glm::vec2(525, 455));
}

TEST(DrawList, TheBarsBackdropIsListedOnlyWhereBarsShow) {
    struct Case {
        float width, height;
        std::size_t backdrops;  // the bars' and the layout's
    };
    for (Case screen : {Case{540, 960, 1}, Case{1080, 2400, 2}, Case{2532, 1170, 2}}) {
        qs::DrawList list;
        list.begin(qs::Viewport::fit(screen.width, screen.height));
        EXPECT_EQ(list.quads().size(), screen.backdrops) << screen.width << " x " << screen.height;
        // Whatever is listed first covers the whole screen: nothing of the last frame shows through.
        EXPECT_EQ(list.quads()[0].corners[0], glm::vec2(0, 0));
        EXPECT_EQ(list.quads()[0].corners[2], glm::vec2(screen.width, screen.height));
    }
}

}  // namespace

namespace {

// A frame is drawn when what it shows differs from the last drawn one: at once for anything but the
// scenery, at the idle rate when only the scenery moved, never when nothing changed.
TEST(RedrawGate, DrawsChangesAtOnceSceneryAtTheIdleRateAndNothingTwice) {
    GatedBoxes boxes({{300, 300}, {700, 300}});
    qs::UiImage* still = boxes.scene.find_all<qs::UiImage>()[0];
    qs::UiImage* cloud = boxes.scene.find_all<qs::UiImage>()[1];
    cloud->scenery = true;
    double& now = boxes.now;
    auto frame = [&](float width = 540, float height = 960) { return boxes.frame(1.0 / 60, width, height); };
    qs::RedrawGate& gate = boxes.gate;
    EXPECT_TRUE(frame());   // the first frame
    EXPECT_FALSE(frame());  // nothing changed
    cloud->object().transform().set_position(qs::Vec3(710, 300, 0));
    const double drawn = now - 1.0 / 60;
    while (now + 1.0 / 60 < drawn + qs::RedrawGate::idle_interval - 1e-6)
        EXPECT_FALSE(frame()) << now - drawn << " s after the last drawn frame";  // only the scenery moved
    now = drawn + qs::RedrawGate::idle_interval - 1.0 / 60 + 1e-9;  // the next frame is due just then
    EXPECT_TRUE(frame());  // the idle rate's time has come
    still->color.a = 0.5f;
    EXPECT_TRUE(frame());  // anything else at once
    EXPECT_FALSE(frame());
    EXPECT_TRUE(frame(1080, 2400));  // a new screen
    gate.forget();
    EXPECT_TRUE(frame(1080, 2400));  // the window lost its picture
    EXPECT_FALSE(frame(1080, 2400));
}

// The cloud drifts out of the layout and in again, which takes its quad out of the list and back:
// that is the scenery moving too, while a still box that leaves the layout is shown at once.
TEST(RedrawGate, SceneryComingIntoTheLayoutOrLeavingItIsOnlyTheSceneryMoving) {
    GatedBoxes boxes({{300, 300}, {700, 300}, {500, 700}});
    qs::UiImage* cloud = boxes.scene.find_all<qs::UiImage>()[1];
    qs::UiImage* still = boxes.scene.find_all<qs::UiImage>()[2];
    cloud->scenery = true;
    const qs::DrawList& list = boxes.list;
    auto frame = [&] {
        EXPECT_TRUE(boxes.frame(1));  // past the idle interval: each change is drawn
        return boxes.gate.changed_more_than_scenery();
    };
    frame();
    const std::size_t all = list.quads().size();
    struct Step {
        const char* what;
        qs::UiImage* box;
        float x;
        std::size_t listed;
        bool shown;
    };
    const Step steps[] = {
        {"the cloud leaves the layout", cloud, 2000, all - 1, false},
        {"the cloud comes back into it", cloud, 40, all, false},
        {"a still box leaves the layout", still, 2000, all - 1, true},
        {"and comes back", still, 500, all, true},
    };
    for (const Step& step : steps) {
        step.box->object().transform().set_position(qs::Vec3(step.x, step.box->object().transform().position().y, 0));
        EXPECT_EQ(frame(), step.shown) << step.what;
        EXPECT_EQ(list.quads().size(), step.listed) << step.what;
    }
}

}  // namespace
