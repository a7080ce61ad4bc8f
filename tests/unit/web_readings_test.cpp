// What the web build makes of the browser's readings: devicemotion in the game's units and signs,
// and store values kept as text in localStorage.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/device_motion.h"
#include "platform/prefs/stored_value.h"

namespace {

struct MotionCase {
    const char* pose;
    double x, y, z;        // accelerationIncludingGravity, m/s^2
    // Expected values are the browser's numbers divided by -9.80665: y = 9.80665 at rest becomes
    // -1, since the sensor reports the push against gravity.
    qs::Vec3 in_g;         // what the game reads
};

class DeviceMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(DeviceMotion, BecomesGravityPullInG) {
    const MotionCase& c = GetParam();
    std::optional<qs::Vec3> reading = qs::device_motion_in_g(c.x, c.y, c.z);
    // ASSERT ends the test here, so the lines below never dereference an empty optional.
    ASSERT_TRUE(reading);
    EXPECT_NEAR(reading->x, c.in_g.x, 1e-4);
    EXPECT_NEAR(reading->y, c.in_g.y, 1e-4);
    EXPECT_NEAR(reading->z, c.in_g.z, 1e-4);
}

// The last pose shows the result isn't scaled to unit length: 4.903325 / 9.80665 gives 0.5,
// negated, while z stays -1.
INSTANTIATE_TEST_SUITE_P(Poses, DeviceMotion, ::testing::Values(
    MotionCase{"upright at rest", 0, 9.80665, 0, {0, -1, 0}},
    MotionCase{"lying flat, screen up", 0, 0, 9.80665, {0, 0, -1}},
    MotionCase{"on its right side", -9.80665, 0, 0, {1, 0, 0}},
    MotionCase{"a jerk along the long side while flat", 0, 4.903325, 9.80665, {0, -0.5f, -1}}));

TEST(DeviceMotion, AnIncompleteReadingIsNone) {
    const double missing = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(qs::device_motion_in_g(missing, missing, missing));
    // One missing axis is enough to drop the whole reading.
    EXPECT_FALSE(qs::device_motion_in_g(0, missing, 9.8));
    // Infinity is not NaN, so a NaN check alone would let this through.
    EXPECT_FALSE(qs::device_motion_in_g(0, 0, std::numeric_limits<double>::infinity()));
}

TEST(StoredValue, IntegersAndStringsReadBackAsWritten) {
    // The lowest int is written as a subtraction because 2147483648 doesn't fit in an int. The
    // string "i:12" must come back as text, not as the number 12.
    for (const qs::MemoryPrefs::Value& value : {qs::MemoryPrefs::Value(0), qs::MemoryPrefs::Value(-2147483647 - 1),
                                                qs::MemoryPrefs::Value(2147483647), qs::MemoryPrefs::Value(std::string()),
                                                qs::MemoryPrefs::Value(std::string("i:12")),
                                                qs::MemoryPrefs::Value(std::string("wood_oak"))}) {
        std::optional<qs::MemoryPrefs::Value> read = qs::decode_stored_value(qs::encode_stored_value(value));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, value);
    }
    // The exact text is pinned because a round trip would still pass if encoder and decoder
    // changed together, leaving values already stored unreadable.
    EXPECT_EQ(qs::encode_stored_value(42), "i:42");
    EXPECT_EQ(qs::encode_stored_value(std::string("stone_coal")), "s:stone_coal");
}

// A count some other script saved as text ("s:12") is the number; other text stays text.
TEST(StoredValue, DigitsSavedAsTextReadAsTheirNumber) {
    EXPECT_EQ(qs::decode_stored_value("s:12"), qs::MemoryPrefs::Value(12));
    EXPECT_EQ(qs::decode_stored_value("s:-3"), qs::MemoryPrefs::Value(-3));
    // Leading digits don't count; the whole text must be a number.
    EXPECT_EQ(qs::decode_stored_value("s:12 units"), qs::MemoryPrefs::Value(std::string("12 units")));
}

TEST(StoredValue, TextTheGameNeverWritesIsRefused) {
    // 2147483648 is one past the int maximum. A lenient parser such as strtol would skip the space
    // in "i: 12" and stop quietly at the x in "i:12x".
    for (const char* damaged : {"", "42", "i:", "i:12x", "i: 12", "i:2147483648", "i:1.5", "x:12", "S:text"})
        EXPECT_FALSE(qs::decode_stored_value(damaged)) << damaged;
}

}  // namespace
