/*
 * Counts calls to note_present in function statics and samples process CPU time at each present of
 * a counted window, printing the results once at the window's end.
 */
#include "platform/system/present_probe.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qs {
namespace {

constexpr long counted_frames = 600;

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

}  // namespace

// Each frame's CPU time is kept until the last is counted and printed then, so the frames measured
// write nothing.
void note_present() {
    // Read once, on the first call; later changes to the environment have no effect.
    static const bool wanted = std::getenv("QS_BENCH_PRESENTS") != nullptr;
    if (!wanted) return;
    static const long skip = std::getenv("QS_BENCH_SKIP") ? std::atol(std::getenv("QS_BENCH_SKIP")) : 0;
    static long presents = 0;
    static double cpu_at_first = 0, cpu_at_last = 0;
    static std::array<double, counted_frames> frame_ms{};
    ++presents;
    if (presents == 1) std::fprintf(stderr, "bench first_present %.6f\n", seconds(CLOCK_MONOTONIC));
    // With a skip of 10, present 11 gives 0 and only sets the baseline; present 611 gives 600,
    // fills the last slot and prints.
    long counted = presents - skip - 1;  // frames counted so far
    if (counted < 0 || counted > counted_frames) return;
    double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    if (counted == 0) {
        cpu_at_first = cpu;
    } else {
        frame_ms[std::size_t(counted - 1)] = (cpu - cpu_at_last) * 1000;
    }
    // Updated only after the difference above has used the old value, so each slot spans one
    // present to the next.
    cpu_at_last = cpu;
    if (counted < counted_frames) return;
    // The whole span over 600 frames: 1.2 s of CPU time prints as 2.0000.
    std::fprintf(stderr, "bench cpu_per_frame_ms %.4f\nbench frame_cpu_ms", (cpu - cpu_at_first) * 1000 / counted_frames);
    for (double ms : frame_ms) std::fprintf(stderr, " %.4f", ms);
    std::fprintf(stderr, "\n");
}

}  // namespace qs
