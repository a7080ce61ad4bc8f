// For the whole-process benchmark (bench/desktop_bench.sh): when QS_BENCH_PRESENTS is set, the
// moment of the first presented frame on the monotonic clock, the process's CPU time per frame from
// present S + 1 to present S + 601 (S is QS_BENCH_SKIP, default 0: from the first present), and the
// CPU time of each of those 600 frames, each one line on standard error. Both the game and its floor
// call it after every present, so the two are measured on the same clock the same way. Unset, it does
// nothing.
#pragma once

namespace qs {

void note_present();

}  // namespace qs
