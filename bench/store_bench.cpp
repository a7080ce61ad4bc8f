// One write to the SQLite store: a committed transaction in WAL mode, synchronous NORMAL.
#include <benchmark/benchmark.h>

#include "platform/prefs/sqlite_prefs.h"
#include "support/temp_dir.h"

namespace {

void StoreWrite(benchmark::State& state) {
    TempDir dir;
    qs::SqlitePrefs prefs(dir.file("progress.db"));
    int count = 0;
    for (auto _ : state) prefs.set_int("stone_cobblestone", ++count);
}
BENCHMARK(StoreWrite)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
