// Pixel art made of blocks is found, and kept as one pixel per block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/pixel_blocks.h"

namespace {

// A picture of `width` x `height` whose pixel at (x, y) is `colour(x, y)`, four bytes each.
template <class Colour> std::vector<unsigned char> picture(int width, int height, Colour colour) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = colour(x, y);
            for (int shift : {0, 8, 16, 24})
                rgba.push_back(uint8_t(c >> shift));
        }
    return rgba;
}

uint32_t checker(int x, int y) {
    return (x + y) % 2 ? 0xff0000ffu : 0xff00ff00u;
}

TEST(PixelBlocks, TheLargestBlockThatDividesBothSidesIsFound) {
    struct Case {
        int width, height, block, expected;
    };
    for (Case c : {Case{96, 64, 8, 8}, Case{96, 156, 12, 12}, Case{90, 160, 12, 2}, Case{48, 48, 1, 1},
                   Case{12, 18, 3, 3}, Case{40, 40, 40, 20}}) {
        auto rgba =
            picture(c.width, c.height, [&](int x, int y) { return checker(x / c.block, y / c.block); });
        EXPECT_EQ(qs::block_size(rgba.data(), c.width, c.height), c.expected)
            << c.width << " x " << c.height << " of " << c.block;
    }
}

TEST(PixelBlocks, OnePixelOutOfItsBlockOrARowOffsetSpoilsTheBlocks) {
    auto odd_pixel = picture(
        32, 32, [](int x, int y) { return x == 13 && y == 21 ? 0xffffffffu : checker(x / 4, y / 4); });
    EXPECT_EQ(qs::block_size(odd_pixel.data(), 32, 32), 1);
    // Rows that repeat in fours but columns that change every pixel.
    auto stripes = picture(32, 32, [](int x, int y) { return checker(x, y / 4); });
    EXPECT_EQ(qs::block_size(stripes.data(), 32, 32), 1);
}

TEST(PixelBlocks, AShrunkPictureHoldsOnePixelOfEachBlockInOrder) {
    auto small = picture(3, 2, [](int x, int y) { return 0xff000000u | uint32_t(y * 3 + x); });
    auto large = picture(12, 8, [&](int x, int y) { return 0xff000000u | uint32_t(y / 4 * 3 + x / 4); });
    ASSERT_EQ(qs::block_size(large.data(), 12, 8), 4);
    qs::keep_one_pixel_per_block(large.data(), 12, 8, 4);
    large.resize(small.size());
    EXPECT_EQ(large, small);
}

}  // namespace
