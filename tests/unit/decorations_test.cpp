// The pulsing image, the flying decoration and the delayed animation.
#include <gtest/gtest.h>

#include "platform/render/ui.h"
#include "platform/scene/scene.h"
#include "platform/tween/animation.h"
#include "support/scenario.h"
#include "ui/blick.h"
#include "ui/plane.h"

namespace {

// Start and end are x positions, speed is units per second; a 0.1 s step at speed 40 moves the
// decoration by 4.
struct Flight {
    float start, end, speed;
};

class Decorations : public ::testing::Test {
protected:
    qs::Scene scene{qs::Services{}};
};

// Alpha follows the scene's clock times the speed, folded back at 180. At 2.5 s that is 300, which
// is 120 past the top and so 60 on the way down. The first half second at speed 0 keeps alpha at 0
// but still counts towards the clock.
TEST_F(Decorations, BlickPulsesBetweenTransparentAndSeventyPercent) {
    auto& object = scene.create("glow");
    auto& image = scene.add<qs::UiImage>(object);
    auto& pulse = scene.add<blick>(object);
    pulse.image = &image;
    pulse.speed = 0;
    scene.load();
    scene.step(0.5);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    pulse.speed = 120;  // at 1.5 s: 180, the top; at 2.5 s: back to 60
    scene.step(1.0);
    EXPECT_FLOAT_EQ(image.color.a, 180 / 255.0f);
    EXPECT_FLOAT_EQ(image.color.r, 1);
    scene.step(1.0);
    EXPECT_FLOAT_EQ(image.color.a, 60 / 255.0f);
}

// Where the decoration is after each of `frames` steps of 0.1 s.
std::vector<float> flight_path(qs::Scene& scene, Flight flight, int frames) {
    // The object starts at z 3, yet z must read 0 from the first step on, while y keeps its 5.
    auto& object = scene.create("plane");
    object.transform().set_position({flight.start, 5, 3});
    auto& flier = scene.add<plane>(object);
    flier.vzdialenost = flight.end;
    flier.speed = flight.speed;
    scene.load();
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
        scene.step(0.1);
        xs.push_back(object.transform().position().x);
        EXPECT_FLOAT_EQ(object.transform().position().z, 0);
        EXPECT_FLOAT_EQ(object.transform().position().y, 5);
    }
    return xs;
}

// Steps of 4 go from 2 to 6 to 10. Reaching the end and jumping to the start happen in the same
// step, so 10 itself is never seen.
TEST_F(Decorations, PlaneFliesToAPositiveEndFromTheLeftAndStartsOver) {
    std::vector<float> xs = flight_path(scene, {2, 10, 40}, 3);
    EXPECT_FLOAT_EQ(xs[0], 6);
    EXPECT_FLOAT_EQ(xs[1], 2);  // arrived at 10 and jumped back
    EXPECT_FLOAT_EQ(xs[2], 6);
}

// Steps of 5 go from 3 to -2 to -7. The second passes -5, so the position read after it is the
// start again.
TEST_F(Decorations, PlaneFliesLeftToAnEndAtOrBelowZero) {
    std::vector<float> xs = flight_path(scene, {3, -5, 50}, 3);
    EXPECT_FLOAT_EQ(xs[0], -2);
    EXPECT_FLOAT_EQ(xs[1], 3);
}

TEST_F(Decorations, PlaneStaysPutWhenItStartsBeyondAPositiveEnd) {
    std::vector<float> xs = flight_path(scene, {12, 10, 40}, 3);
    EXPECT_EQ(xs, (std::vector<float>{12, 12, 12}));
}

class Goo : public ::testing::Test {
protected:
    Scenario game;
    // Dereferences without a check: the scenario's scene must hold a PromoImage object with an
    // Animation.
    qs::Animation& hop() { return *game.runner().scene().find("PromoImage")->get<qs::Animation>(); }
};

TEST_F(Goo, OpeningTheMenuPlaysTheAnimationOneAndAHalfSecondsLater) {
    // The two waits, 1.45 s and then 0.1 s more, bracket the 1.5 s delay from both sides.
    game.run("press settings_button\nwait 1.45");
    EXPECT_EQ(hop().plays(), 0);
    game.run("wait 0.1");
    EXPECT_EQ(hop().plays(), 1);
}

TEST_F(Goo, PressedWhileTheMenuIsOpenItDoesNothing) {
    // Each wait is longer than the delay, so a play caused by the second press would have been
    // counted by the end.
    game.run("press settings_button\nwait 2\npress settings_button\nwait 2");
    EXPECT_EQ(hop().plays(), 1);  // only the opening press played it
}

}  // namespace
