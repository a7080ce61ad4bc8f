/*
 * Derives a thread count from the desktop's pixels and passes it on through the environment.
 */
#include "platform/render/software_rasteriser.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL.h>

namespace qs {

int software_rasteriser_threads(long display_pixels, int cores) {
    constexpr long pixels_per_thread = 2'500'000;
    // Rounds up: 3840 x 2160, 8,294,400 pixels, wants 4 threads.
    long wanted = (std::max(0L, display_pixels) + pixels_per_thread - 1) / pixels_per_thread;
    // A core count below 1 counts as 1, keeping clamp's bounds in order.
    return int(std::clamp<long>(wanted, 1, std::max(1, cores)));
}

void limit_software_rasteriser_threads() {
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0) return;
    int threads = software_rasteriser_threads(long(display.w) * display.h, SDL_GetCPUCount());
    // The last 0 leaves a value already set.
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace qs
