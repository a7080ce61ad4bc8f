/*
 * Counts presents in function statics and prints one line at the first and one at the 601st.
 */
#include "platform/system/present_probe.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qs {
namespace {

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

void note_present() {
    // The environment is read once, on the first call; later changes have no effect.
    static const bool wanted = std::getenv("QS_BENCH_PRESENTS") != nullptr;
    if (!wanted) return;
    static long presents = 0;
    static double cpu_at_first = 0;
    ++presents;
    if (presents == 1) {
        std::fprintf(stderr, "bench first_present %.6f\n", seconds(CLOCK_MONOTONIC));
        cpu_at_first = seconds(CLOCK_PROCESS_CPUTIME_ID);
    } else if (presents == 601) {
        // Presents 1 to 601 span 600 frames: 3 seconds of CPU time give 5 ms per frame.
        std::fprintf(stderr, "bench cpu_per_frame_ms %.4f\n", (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_at_first) * 1000 / 600);
    }
}

}  // namespace qs
