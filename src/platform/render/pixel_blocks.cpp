/*
 * Finds how far pixel art can shrink, shrinks it, and tests pictures for full opacity.
 * keep_one_pixel_per_block does not check its k, which should come from block_size.
 */
#include "platform/render/pixel_blocks.h"

#include <cstddef>
#include <cstring>

namespace qs {
namespace {

bool made_of_blocks(const unsigned char* rgba, int width, int height, int k) {
    const std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = rgba + std::size_t(y) * row;
        if (y % k != 0) {
            // Every row of a block repeats its first.
            if (std::memcmp(line, rgba + std::size_t(y - y % k) * row, row) != 0) return false;
            continue;
        }
        // Only a block's first row is checked across, since the rows below must equal it. With k =
        // 4, pixel 6 is compared with pixel 4.
        for (int x = 0; x < width; ++x)
            if (x % k != 0 &&
                std::memcmp(line + std::size_t(x) * 4, line + std::size_t(x - x % k) * 4, 4) != 0)
                return false;
    }
    return true;
}

}  // namespace

int block_size(const unsigned char* rgba, int width, int height) {
    // Tried from the largest down, because a picture of 16 x 16 blocks also passes for 8, 4 and 2.
    for (int k = 32; k >= 2; --k)
        if (width % k == 0 && height % k == 0 && made_of_blocks(rgba, width, height, k)) return k;
    return 1;
}

void keep_one_pixel_per_block(unsigned char* rgba, int width, int height, int k) {
    const int small_width = width / k, small_height = height / k;
    // Going forward is what makes this work in place: a pixel's new position is never past its old
    // one, so no pixel still to be read is overwritten. With width 8 and k = 4, pixel 36 moves to
    // 3.
    for (int y = 0; y < small_height; ++y)
        for (int x = 0; x < small_width; ++x)
            std::memmove(rgba + (std::size_t(y) * std::size_t(small_width) + std::size_t(x)) * 4,
                         rgba + (std::size_t(y) * std::size_t(k) * std::size_t(width) +
                                 std::size_t(x) * std::size_t(k)) *
                                    4,
                         4);
}

bool all_opaque(const unsigned char* rgba, int width, int height) {
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    for (std::size_t i = 3; i < bytes; i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace qs
