// The accelerometer's readings reach the shake detector one by one: a sensor faster than the frames
// loses none, one that reports seldom is held between its readings, the average follows the clock
// whichever way the readings come, and a reading that is not a number is kept out.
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
        for (int i = 0; i < 3; ++i) game.input.push_motion(frame == 5 && i == 1 ? jerk : flat);
        game.frames(1, 1.0 / 20);
    }
    EXPECT_EQ(manager.mines - before, 1);
}

// The phone lying flat, jerked for four frames every twenty: the reading of each frame.
qs::Vec3 jerked(int frame) { return frame % 20 < 4 ? jerk : flat; }

struct Feed {
    const char* name;
    void (*frame)(qs::Input& input, int frame);  // what the backend hands over before the frame
};

const Feed feeds[] = {
    {"polled_once_a_frame", [](qs::Input& input, int frame) { input.set_acceleration(jerked(frame)); }},
    {"a_sensor_at_the_frame_rate", [](qs::Input& input, int frame) { input.push_motion(jerked(frame)); }},
    {"a_sensor_four_times_faster",
     [](qs::Input& input, int frame) {
         for (int i = 0; i < 4; ++i) input.push_motion(jerked(frame));
     }},
    {"a_sensor_that_reports_only_changes",
     [](qs::Input& input, int frame) {
         if (frame == 0 || !(jerked(frame) == jerked(frame - 1))) input.push_motion(jerked(frame));
     }},
};

struct Played {
    int swings = 0;
    float average_y = 0;
};

Played play(const Feed& feed) {
    HeadlessGame game;
    GameManager& manager = *past_cover(game).game->game;
    Played played;
    GameManager::Shaked.add(&played, [&played](qs::Behaviour&, const qs::EventArgs&) { ++played.swings; });
    for (int frame = 0; frame < 100; ++frame) {
        feed.frame(game.input, frame);
        game.frames(1);
    }
    GameManager::Shaked.remove(&played);
    played.average_y = manager.average_acceleration().y;
    return played;
}

class Feeds : public ::testing::TestWithParam<Feed> {};

TEST_P(Feeds, SwingAndAverageAsTheReadingPolledOnceAFrame) {
    const Played polled = play(feeds[0]);
    EXPECT_EQ(polled.swings, 5);
    EXPECT_LT(polled.average_y, -0.02f);  // the jerks have moved it
    const Played fed = play(GetParam());
    EXPECT_EQ(fed.swings, polled.swings);
    EXPECT_NEAR(fed.average_y, polled.average_y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Readings, Feeds, ::testing::ValuesIn(feeds),
                         [](const testing::TestParamInfo<Feed>& info) { return std::string(info.param.name); });

TEST(MotionSamples, AReadingThatIsNotANumberIsRefusedAndDetectionGoesOn) {
    HeadlessGame game;
    GameManager& manager = *past_cover(game).game->game;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (qs::Vec3 broken : {qs::Vec3(0, nan, -1), qs::Vec3(inf, 0, -1), qs::Vec3(0, 0, -inf)}) {
        EXPECT_FALSE(game.input.push_motion(broken));
        EXPECT_FALSE(game.input.set_acceleration(broken));
    }
    game.frames(30);
    EXPECT_TRUE(std::isfinite(manager.average_acceleration().y));
    int before = manager.mines;
    game.input.push_motion(jerk);
    game.input.push_motion(flat);
    game.frames(1);
    EXPECT_EQ(manager.mines - before, 1);
}

}  // namespace
