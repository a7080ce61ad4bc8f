// Mining keeps its speed in time whatever the frame rate: the same shaking at 20, 30, 60 and 120
// frames a second collects the same units in the same game time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/scenario.h"

namespace {

struct Shaking {
    const char* name;
    double gap;  // seconds between two jerks: a whole number of frames at every rate below
    int jerks;
};

class FrameRate : public ::testing::TestWithParam<Shaking> {};

// A phone lying flat past the cover, then one-frame jerks `gap` apart, at `fps` frames a second.
int units_collected(int fps, const Shaking& shaking) {
    Scenario game;
    char frame_time[32];
    std::snprintf(frame_time, sizeof frame_time, "%.17g", 1.0 / fps);
    long every = std::lround(shaking.gap * fps);
    auto events = game.run(std::string("accel 0 0 -1\ndt ") + frame_time + "\nwait 1.2\nshake " +
                           std::to_string(shaking.jerks) + " " + std::to_string(every) + "\n");
    EXPECT_TRUE(only(events, "error").empty());
    return int(only(events, "collect").size());
}

TEST_P(FrameRate, TheSameShakingCollectsTheSameUnitsInTheSameTime) {
    const Shaking& shaking = GetParam();
    int at_60 = units_collected(60, shaking);
    EXPECT_GT(at_60, 2);
    for (int fps : {20, 30, 120}) EXPECT_NEAR(units_collected(fps, shaking), at_60, 1) << fps << " fps";
}

// A reading held past a threshold just above 0: the detector sees a shake in every frame for the 12 s,
// and the cadence alone decides when the pickaxe swings.
int swings_shaking_on(int fps) {
    Scenario game;
    char frame_time[32];
    std::snprintf(frame_time, sizeof frame_time, "%.17g", 1.0 / fps);
    auto events = game.run(std::string("accel 0 0 -1\ndt ") + frame_time +
                           "\nwait 1.2\nset peakLevel 0.0001\naccel 0 -0.6 -1\nwait 12\n");
    EXPECT_TRUE(only(events, "error").empty());
    return int(only(events, "swing").size());
}

TEST(ContinuousShaking, SwingsAsOftenAtEveryFrameRate) {
    int at_60 = swings_shaking_on(60);
    EXPECT_GT(at_60, 80);
    for (int fps : {20, 30, 120}) EXPECT_NEAR(swings_shaking_on(fps), at_60, at_60 * 0.02) << fps << " fps";
}

INSTANTIATE_TEST_SUITE_P(Jerks, FrameRate,
                         ::testing::Values(Shaking{"every_tenth_of_a_second", 0.1, 80},
                                           Shaking{"every_fifth", 0.2, 40},
                                           Shaking{"every_three_tenths", 0.3, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
