// What the frame's draw list leaves out: boxes that show nothing inside the layout, and the bars'
// backdrop on a screen of the layout's own shape.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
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
