// The accelerometer's readings reach the shake detector one by one, each with its own time: a sensor
// faster than the frames loses none, and a reading that is not a number is kept out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "support/headless_game.h"

namespace {

constexpr qs::Vec3 flat{0, 0, -1};
constexpr qs::Vec3 jerk{0, -0.6f, -1};

// Past the start-up cover, lying flat, one reading a frame.
HeadlessGame& past_cover(HeadlessGame& game) {
    game.frames(72);
    return game;
}

TEST(MotionSamples, AJerkBetweenTwoFramesIsSeen) {
    HeadlessGame game;
    GameManager& manager = *past_cover(game).game->game;
    int before = manager.mines;
    // A 60 Hz sensor while the page draws at 20 fps: three readings a frame, the jerk in the middle.
    for (int frame = 0; frame < 10; ++frame) {
        for (int i = 0; i < 3; ++i) game.input.push_motion(frame == 5 && i == 1 ? jerk : flat, 1.0 / 60);
        game.frames(1, 1.0 / 20);
    }
    EXPECT_EQ(manager.mines - before, 1);
}

TEST(MotionSamples, TheAverageFollowsTheReadingsTimeNotTheirNumber) {
    HeadlessGame polled, streamed;
    past_cover(polled);
    past_cover(streamed);
    // One second upright: one reading a frame, or a 240 Hz sensor's four a frame.
    polled.input.set_acceleration(qs::Vec3(0, -1, 0));
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 4; ++i) streamed.input.push_motion(qs::Vec3(0, -1, 0), 1.0 / 240);
        streamed.frames(1);
    }
    polled.frames(60);
    float by_frames = polled.game->game->average_acceleration().y;
    float by_readings = streamed.game->game->average_acceleration().y;
    EXPECT_LT(by_frames, -0.3f);
    EXPECT_NEAR(by_readings, by_frames, 1e-3f);
}

TEST(MotionSamples, AReadingThatIsNotANumberIsRefusedAndDetectionGoesOn) {
    HeadlessGame game;
    GameManager& manager = *past_cover(game).game->game;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (qs::Vec3 broken : {qs::Vec3(0, nan, -1), qs::Vec3(inf, 0, -1), qs::Vec3(0, 0, -inf)}) {
        EXPECT_FALSE(game.input.push_motion(broken, 1.0 / 60));
        EXPECT_FALSE(game.input.set_acceleration(broken));
    }
    EXPECT_FALSE(game.input.push_motion(flat, std::numeric_limits<double>::quiet_NaN()));
    game.frames(30);
    EXPECT_TRUE(std::isfinite(manager.average_acceleration().y));
    int before = manager.mines;
    game.input.push_motion(jerk, 1.0 / 60);
    game.frames(1);
    EXPECT_EQ(manager.mines - before, 1);
}

}  // namespace
