/*
 * Checks the easing curves on their own, and tweens inside a running scene. Each scene test builds
 * a tween spec for one object, hands it to the scene's tweens and then steps frames of 0.1
 * seconds, so ten frames are one second. The start callback waits for the first step, and results
 * are read from the object's transform between steps.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/scene/scene.h"
#include "platform/tween/easing.h"

namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (qs::Ease curve : {qs::Ease::Linear, qs::Ease::QuadOut, qs::Ease::CubicOut, qs::Ease::BackOut,
                           qs::Ease::ExpoOut}) {
        EXPECT_NEAR(qs::ease(curve, 0), 0, 1e-6);
        EXPECT_FLOAT_EQ(qs::ease(curve, 1), 1);
    }
    // Halfway along, 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(qs::ease(qs::Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_GT(qs::ease(qs::Ease::BackOut, 0.8f), 1.0f);  // it overshoots before settling
}

class Tweening : public ::testing::Test {
protected:
    void SetUp() override { scene.load(); }
    void run_frames(int count) {
        for (int i = 0; i < count; ++i) scene.step(0.1);
    }
    // Must stay declared before object, whose initializer calls scene.create; members are built in
    // declaration order, so the panel exists before SetUp loads the scene.
    qs::Scene scene{qs::Services{}};
    qs::SceneObject& object = scene.create("panel");
};

TEST_F(Tweening, MoveToStartsAtItsFirstUpdateAndEndsExactlyWithItsCallback) {
    int started = 0, completed = 0;
    qs::TweenSpec order = qs::move_to(object.transform(), qs::Vec3(10, 0, 0), 0.5f);
    order.on_start = [&] { ++started; };
    order.on_complete = [&] { ++completed; };
    scene.tweens().start(std::move(order));
    EXPECT_EQ(started, 0);
    run_frames(1);
    EXPECT_EQ(started, 1);
    // One frame is 0.1 of 0.5 seconds, a fifth of the way: 10 * 0.2 = 2.
    EXPECT_NEAR(object.transform().position().x, 2, 1e-4);
    run_frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object.transform().position(), qs::Vec3(10, 0, 0));
}

TEST_F(Tweening, RotationBySpeedTakesTheShorterWayAndItsLengthFromTheSpeed) {
    object.transform().set_euler_angles(qs::Vec3(0, 10, 0));
    int completed_at = -1;
    qs::TweenSpec order = qs::rotate_to_by_speed(object.transform(), qs::Vec3(0, -35, 0), 90);  // 45 degrees
    order.on_complete = [&] { completed_at = int(scene.frame_count()); };
    scene.tweens().start(std::move(order));
    run_frames(4);
    EXPECT_EQ(completed_at, -1);
    run_frames(1);
    EXPECT_EQ(completed_at, 5);  // 45 / 90 = 0.5 s
    // -35 reads back as 360 - 35 = 325.
    EXPECT_NEAR(object.transform().euler_angles().y, 325, 1e-3);
}

TEST_F(Tweening, StopKillsWithoutCompletingAndShakeReturnsHome) {
    bool completed = false;
    qs::TweenSpec move = qs::move_by(object.transform(), qs::Vec3(0, 5, 0), 1);
    move.name = "slide";
    move.on_complete = [&] { completed = true; };
    scene.tweens().start(std::move(move));
    run_frames(2);
    scene.tweens().stop("slide");
    // Twenty frames are two seconds, so a one-second move still alive would have completed.
    run_frames(20);
    EXPECT_FALSE(completed);
    qs::Vec3 stopped_at = object.transform().position();

    scene.tweens().start(qs::shake_position(object.transform(), 0.5f, qs::Vec3(1, 1, 0)));
    run_frames(2);
    EXPECT_GT(glm::length(object.transform().position() - stopped_at), 0.0f);
    // Six frames in all, 0.6 seconds, outlast the 0.5-second shake.
    run_frames(4);
    EXPECT_EQ(object.transform().position(), stopped_at);
}

}  // namespace
