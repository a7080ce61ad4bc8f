// For the whole-process benchmark (bench/desktop_bench.sh): when QS_BENCH_PRESENTS is set, the
// moment of the first presented frame on the monotonic clock and the process's CPU time from the
// first present to the 601st, each one line on standard error. Both the game and its floor call it
// after every present, so the two are measured on the same clock the same way. Unset, it does nothing.
#pragma once

namespace qs {

void note_present();

}  // namespace qs
