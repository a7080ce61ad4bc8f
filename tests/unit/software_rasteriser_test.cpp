#include <gtest/gtest.h>

#include "platform/render/software_rasteriser.h"

// The desktop's window on a phone-shaped or full HD display wants one rasteriser thread; larger
// displays get more, never more than the cores, and a display of unknown size still gets one.
TEST(SoftwareRasteriser, OneThreadForEachTwoAndAHalfMillionPixelsUpToTheCores) {
    struct Case {
        long pixels;
        int cores;
        int threads;
    };
    for (const Case& c : {Case{540L * 960, 15, 1}, Case{1080L * 1920, 15, 1}, Case{2'500'001, 15, 2},
                          Case{3840L * 2160, 15, 4}, Case{7680L * 4320, 2, 2}, Case{0, 15, 1}, Case{-1, 0, 1}}) {
        EXPECT_EQ(qs::software_rasteriser_threads(c.pixels, c.cores), c.threads) << c.pixels << " px on " << c.cores;
    }
}
