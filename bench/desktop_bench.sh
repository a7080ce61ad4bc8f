#!/usr/bin/env bash
# The desktop game against its floor (bench/desktop/floor.cpp), whole processes under a virtual X
# server, both measured the same way in the same run, runs interleaved (floor, game, floor, ...):
#   first frame   from the process's start to its first presented frame, on the monotonic clock
#   peak memory   the process's peak resident set, with a real OpenAL device (OpenAL Soft's null
#                 driver: mixing as on a sound card, without one)
#   CPU per frame the process's CPU time (every thread) from present 1 to present 601, no vsync
# Each figure is the median of RUNS runs (default 10). Last, the game's idle play: no input, only the
# decorations moving, as a player would leave it (vsync asked for, the real clock), its CPU over
# IDLE_SECONDS (default 10) after the start-up's first 3 s, as a share of one core: the same share of
# a minute. Prints one line per program and the game's ratios to the floor.
#   bash bench/desktop_bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
runs=${RUNS:-10}
idle_seconds=${IDLE_SECONDS:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" bash "$0" "$@"
fi
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
# The player has answered the house ad's consent dialog, which would otherwise dim the whole screen
# from 1.5 s on: the game's own screen is what is measured.
echo personalised > "$store/progress.db.ads-consent"
export ALSOFT_DRIVERS=null

median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# "first_frame_s peak_kib cpu_ms" of one run of COMMAND, from the launcher's and the probe's lines.
measure() {
  QS_BENCH_PRESENTS=1 "$build/bench/qs_bench_launch" "$@" 2>&1 >/dev/null | awk '
    $1 == "bench" { value[$2] = $3 }
    END { printf "%.4f %d %.4f\n", value["first_present"] - value["start"], value["peak_kib"], value["cpu_per_frame_ms"] }'
}

floor=("$build/bench/qs_desktop_floor" "$build/assets" 601)
# The game's last counted frame is read back, not presented: 602 frames present 601 times.
game=("$build/app/quakestone" --store "$store/progress.db" --no-vsync --frames 602)
declare -A first peak cpu
for ((run = 1; run <= runs; ++run)); do
  for name in floor game; do
    if [ "$name" = floor ]; then command=("${floor[@]}"); else command=("${game[@]}"); fi
    read -r f p c < <(measure "${command[@]}")
    first[$name]+="$f "
    peak[$name]+="$p "
    cpu[$name]+="$c "
  done
done
of() { tr ' ' '\n' <<<"$1" | grep . | median; }
declare -A medians
for name in floor game; do
  medians[$name]="$(of "${first[$name]}") $(of "${peak[$name]}") $(of "${cpu[$name]}")"
  read -r f p c <<<"${medians[$name]}"
  printf '%-6s first frame %7.4f s   peak %7d KiB   CPU %7.4f ms/frame\n' "$name" "$f" "$p" "$c"
done
awk -v floor="${medians[floor]}" -v game="${medians[game]}" 'BEGIN {
  split(floor, f); split(game, g)
  printf "ratio  first frame %7.2f x   peak %7.2f x   CPU %7.2f x   (game over floor, medians of %d runs each)\n",
    g[1] / f[1], g[2] / f[2], g[3] / f[3], '"$runs"' }'

# Idle play: CPU ticks of the game between two readings of /proc, over the wall time between them.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
"$build/app/quakestone" --store "$store/progress.db" >/dev/null 2>&1 &
pid=$!
sleep 3
before=$(ticks "$pid"); from=$(date +%s.%N)
sleep "$idle_seconds"
after=$(ticks "$pid"); to=$(date +%s.%N)
kill -TERM "$pid"; wait "$pid" || true
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v from="$from" -v to="$to" 'BEGIN {
  share = t / hz / (to - from) * 100
  printf "idle   CPU %5.1f %% of one core   (%.1f s of CPU in a minute of idle play, measured over %.1f s)\n",
    share, share * 0.6, to - from }'
