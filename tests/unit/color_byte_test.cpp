// Colour values becoming bytes: every float has a byte, NaN and infinities included.
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/color_byte.h"

namespace {

TEST(ColorByte, EveryFloatHasAByte) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int byte, unit_byte;  // on the 0..255 scale, and on the 0..1 scale
    };
    for (const Case& c : {Case{nan, 0, 0}, Case{inf, 255, 255}, Case{-inf, 0, 0}, Case{-3, 0, 0}, Case{0, 0, 0},
                          Case{0.5f, 0, 128}, Case{1, 1, 255}, Case{127.9f, 127, 255}, Case{300, 255, 255}}) {
        EXPECT_EQ(int(qs::color_byte(c.value)), c.byte) << c.value;
        EXPECT_EQ(int(qs::unit_color_byte(c.value)), c.unit_byte) << c.value;
    }
}

}  // namespace
