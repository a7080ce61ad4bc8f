#!/usr/bin/env bash
# The desktop game against its floor (bench/desktop/floor.cpp), whole processes under a virtual X
# server, both measured the same way in the same run, runs interleaved (floor, game, floor, ...):
#   first frame   from the process's start to its first presented frame, on the monotonic clock
#   peak memory   the process's peak resident set, with a real OpenAL device (OpenAL Soft's null
#                 driver: mixing as on a sound card, without one)
#   CPU per frame the process's CPU time (every thread) from present 1 to present 601, no vsync
# Each figure is the median of RUNS runs (default 10). Then the busy frames, each run on a fresh
# store after the same 80 frames at rest, the game's CPU per frame over 600 frames (no vsync) beside
# the floor's whole frame of the same run, the mean and the 99th percentile of the frames:
#   mining        a shake every 0.25 s at the cobblestone (a break every fourth swing, bits flying);
#                 around a break: the frames from each break to 40 frames after it, which the headless
#                 runner finds by playing the same script
#   picker        the block picker slid open and shut, 40 frames each way
# Last, the game's idle play: no input, only the decorations moving, as a player would leave it (vsync
# asked for, the real clock), its CPU over IDLE_SECONDS (default 10) after the start-up's first 3 s, as
# a share of one core: the same share of a minute. Prints one line per program and the game's ratios
# to the floor.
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

# The busy scripts: at rest for 80 frames (the cover gone), then the player's input.
rest_frames=80
busy="$store/busy"
mkdir "$busy"
{
  printf 'accel 0 0 -1\nframes %d\n' "$rest_frames"
  for ((swing = 0; swing < 42; ++swing)); do printf 'accel 0 -0.6 -1\nframes 1\naccel 0 0 -1\nframes 14\n'; done
} >"$busy/mining.qs"
{
  printf 'accel 0 0 -1\nframes %d\n' "$rest_frames"
  for ((slide = 0; slide < 16; ++slide)); do printf 'press modifier_button\nframes 40\n'; done
} >"$busy/picker.qs"
# The frames at which the cobblestone breaks, by the headless runner on the same script.
breaks=$("$build/app/quakestone-sim" "$busy/mining.qs" 2>/dev/null | jq -r 'select(.ev == "collect") | .frame' | tr '\n' ' ')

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

# The mean and the 99th percentile of numbers, one a line: "mean p99".
mean_p99() { sort -g | awk '{ a[NR] = $1; sum += $1 } END { if (NR == 0) print "0 0"; else printf "%.4f %.4f\n", sum / NR, a[int(NR * 0.99 + 0.999)] }'; }
# "mean_ms p99_ms break_mean_ms break_p99_ms" of one busy run of SCRIPT on a fresh store: presents
# 82 to 681 counted, each frame's CPU time; the break's figures of the frames near a break.
busy_frames() {
  local script=$1 fresh
  fresh=$(mktemp -d -p "$busy")
  echo personalised >"$fresh/progress.db.ads-consent"
  QS_BENCH_PRESENTS=1 QS_BENCH_SKIP=$rest_frames "$build/bench/qs_bench_launch" "$build/app/quakestone" \
      --store "$fresh/progress.db" --script "$script" --no-vsync --frames $((rest_frames + 602)) 2>&1 >/dev/null |
    awk -v first=$((rest_frames + 2)) -v breaks="$breaks" '
      $1 == "bench" && $2 == "frame_cpu_ms" {
        count = split(breaks, at)
        for (i = 3; i <= NF; ++i) {
          frame = first + i - 3
          near = 0
          for (b = 1; b <= count; ++b) if (frame >= at[b] + 0 && frame < at[b] + 40) near = 1
          print (near ? "near " : "far ") $i
        }
      }' >"$fresh/frames"
  echo "$(awk '{ print $2 }' "$fresh/frames" | mean_p99) $(awk '$1 == "near" { print $2 }' "$fresh/frames" | mean_p99)"
}
busy_floor=""
declare -A busy_mean busy_p99 break_mean break_p99
for ((run = 1; run <= runs; ++run)); do
  read -r f p c < <(measure "${floor[@]}")
  busy_floor+="$c "
  for name in mining picker; do
    read -r mean p99 near near_p99 < <(busy_frames "$busy/$name.qs")
    busy_mean[$name]+="$mean "
    busy_p99[$name]+="$p99 "
    break_mean[$name]+="$near "
    break_p99[$name]+="$near_p99 "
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
floor_whole=$(of "$busy_floor")
mining=$(of "${busy_mean[mining]}") picker=$(of "${busy_mean[picker]}") near=$(of "${break_mean[mining]}")
printf 'busy   floor %7.4f ms/frame, whole frames, in the same runs\n' "$floor_whole"
printf 'mining CPU %7.4f ms/frame   p99 %7.4f ms   ratio %5.2f x\n' "$mining" "$(of "${busy_p99[mining]}")" \
  "$(awk -v g="$mining" -v f="$floor_whole" 'BEGIN { print g / f }')"
printf 'break  CPU %7.4f ms/frame   p99 %7.4f ms   ratio %5.2f x\n' "$near" "$(of "${break_p99[mining]}")" \
  "$(awk -v g="$near" -v f="$floor_whole" 'BEGIN { print g / f }')"
printf 'picker CPU %7.4f ms/frame   p99 %7.4f ms   ratio %5.2f x\n' "$picker" "$(of "${busy_p99[picker]}")" \
  "$(awk -v g="$picker" -v f="$floor_whole" 'BEGIN { print g / f }')"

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
