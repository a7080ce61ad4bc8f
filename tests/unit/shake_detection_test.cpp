// The shake detector: a jerk along y, away from the running average, in the direction gravity
// pulls on that axis.
#include <gtest/gtest.h>

#include <cmath>

#include "support/scenario.h"
#include "support/scripts.h"

namespace {

struct DetectorCase {
    float average_y;
    float reading_y;
    bool shake;
};

class ShakeDetector : public ::testing::TestWithParam<DetectorCase> {};

// Past the start-up cover, a frame of 2 s pulls the average all the way to the reading (its factor is clamped to 1); then
// one frame of 1/60 s with the reading under test.
TEST_P(ShakeDetector, DetectsOnlyJerksTowardsGravity) {
    Scenario game;
    DetectorCase c = GetParam();
    // Long frames settle the running average on the reading: halfway a frame at the longest frame time.
    game.run(std::string(past_cover) + "dt 1\naccel 0 " + std::to_string(c.average_y) + " 0\nframes 30\n");
    int before = game.dump()["mines"];
    game.run("dt 0.0166666667\naccel 0 " + std::to_string(c.reading_y) + " 0\nframes 1");
    EXPECT_EQ(game.dump()["mines"].get<int>() - before, c.shake ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(AtThresholdQuarterG, ShakeDetector,
                         ::testing::Values(DetectorCase{-1.0f, -1.3f, true}, DetectorCase{0.5f, 0.2f, false},
                                           DetectorCase{0.5f, 0.8f, true}, DetectorCase{-1.0f, -1.0f, false},
                                           DetectorCase{0.5f, 0.5f, false}, DetectorCase{0.0f, -0.3f, true},
                                           DetectorCase{-0.1f, 0.3f, false}, DetectorCase{-1.0f, -0.7f, false},
                                           DetectorCase{-1.0f, -1.2f, false}),
                         [](const auto& info) {
                             auto name = [](float g) { return (g < 0 ? "minus" : "plus") + std::to_string(int(std::abs(g) * 10)); };
                             return "average_" + name(info.param.average_y) + "_reading_" + name(info.param.reading_y);
                         });

// Still from the first frame, lying flat or held upright or on its side: the first reading is the
// average, so gravity on any axis is no jerk.
TEST(ShakeDetection, APhoneHeldStillFromTheStartIsNeverShaken) {
    for (const char* reading : {"0 0 -1", "0 -1 0", "0 1 0", "-1 0 0"}) {
        Scenario game;
        auto events = game.run(std::string("accel ") + reading + "\nframes 600");
        EXPECT_TRUE(only(events, "swing").empty()) << reading;
        EXPECT_EQ(game.dump()["mines"], 0) << reading;
    }
}

TEST(ShakeDetection, ANonFiniteReadingIsSkippedAndDetectionGoesOn) {
    Scenario game;
    game.run("accel 0 nan -1\nframes 10\naccel inf 0 -1\nframes 10");
    EXPECT_EQ(game.dump()["mines"], 0);
    EXPECT_EQ(only(game.run(jerks(2)), "swing").size(), 2u);
}

}  // namespace
