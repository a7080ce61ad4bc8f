#!/usr/bin/env bash
# The desktop game against its floor (bench/desktop/floor.cpp), whole processes under a virtual X
# server: time to the first frame, peak memory, and CPU per frame over 600 frames without vsync.
# Each figure is the median of five runs.   bash bench/desktop_bench.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" bash "$0" "$@"
fi
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
# The player has answered the house ad's consent dialog, which would otherwise dim the whole screen
# from 1.5 s on: the game's own screen is what is measured.
echo personalised > "$store/progress.db.ads-consent"

median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# "wall user sys max_rss_kib" of one run; the frame count is the command's last argument.
measure() { /usr/bin/time -f "%e %U %S %M" "$@" 2>&1 >/dev/null | tail -n 1; }

# report NAME COMMAND...: runs COMMAND with 1 frame (the first frame's time) and 600 frames.
report() {
  local name=$1; shift
  local first=() cpu=() rss=()
  for run in 1 2 3 4 5; do
    read -r wall _ _ _ < <(measure "$@" 1)
    first+=("$wall")
    read -r _ user sys kib < <(measure "$@" 600)
    cpu+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", (u + s) * 1000 / 600 }')")
    rss+=("$kib")
  done
  printf '%-6s first frame %6.3f s   peak %7d KiB   CPU %6.3f ms/frame\n' "$name" \
    "$(printf '%s\n' "${first[@]}" | median)" "$(printf '%s\n' "${rss[@]}" | median)" \
    "$(printf '%s\n' "${cpu[@]}" | median)"
}

report floor "$build/bench/qs_desktop_floor" "$build/assets"
report game "$build/app/quakestone" --store "$store/progress.db" --no-vsync --frames
