#!/usr/bin/env bash
# The benchmark record: runs every benchmark of the build in build/ and writes a table of each figure
# beside the floor or target it is held against and the figure last recorded in bench/RECORD.md, so
# a change that makes one worse shows. Measurements only: nothing here fails on a figure.
#   bash bench/record.sh [OUT]     (OUT defaults to bench/RECORD.md; the test command writes
#                                   build/bench_record.md and leaves the committed record alone)
# The web bundle is measured when the web build's output folder exists (WEB_DIR, default web/), and
# played in Debian's chromium by bench/web_bench.js when the browser tests' package is there too.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-bench/RECORD.md}
record=bench/RECORD.md
web_dir=${WEB_DIR:-web}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The figure last recorded under NAME, or a dash.
previous() {
  [ -f "$record" ] || { echo "-"; return; }
  awk -F'|' -v name="$1" '{ gsub(/^ +| +$/, "", $2) } $2 == name { gsub(/^ +| +$/, "", $3); print $3; found = 1; exit }
    END { if (!found) print "-" }' "$record"
}

rows=()
# row NAME VALUE TARGET VERDICT
row() { rows+=("| $1 | $2 | $3 | $4 | $(previous "$1") |"); }
# A verdict on a figure; a dash for one not measured.
within() { awk -v v="$1" -v limit="$2" 'BEGIN { if (v !~ /^-?[0-9.]+$/) print "-"; else print (v + 0 <= limit ? "within" : "OVER") }'; }
at_least() { awk -v v="$1" -v limit="$2" 'BEGIN { if (v !~ /^-?[0-9.]+$/) print "-"; else print (v + 0 >= limit ? "within" : "UNDER") }'; }

# Google Benchmark: the idle frame (the scene's and drawn), an accepted swing, a store write.
build/bench/qs_bench --benchmark_format=json >"$work/bench.json" 2>/dev/null
figure() { jq -r --arg name "$1" --arg field "$2" '.benchmarks[] | select(.name == $name) | .[$field]' "$work/bench.json"; }
idle_us=$(awk -v ns="$(figure IdleFrame real_time)" 'BEGIN { printf "%.3f", ns / 1000 }')
idle_allocs=$(figure IdleFrame allocs_per_frame)
drawn_us=$(awk -v ns="$(figure IdleFrameDrawn real_time)" 'BEGIN { printf "%.0f", ns / 1000 }')
parts_us=$(awk -v ns="$(figure IdleFrameDrawnInParts real_time)" 'BEGIN { printf "%.0f", ns / 1000 }')
swing_us=$(awk -v ns="$(figure AcceptedSwing real_time)" 'BEGIN { printf "%.2f", ns / 1000 }')
swing_allocs=$(awk -v a="$(figure AcceptedSwing allocs_per_swing)" 'BEGIN { printf "%.5f", a }')
write_us=$(awk -v ns="$(figure StoreWrite/repeats:9_median real_time)" 'BEGIN { printf "%.1f", ns / 1000 }')
row "idle frame (µs)" "$idle_us" "under 1" "$(within "$idle_us" 1)"
row "heap allocations in a steady idle frame" "$idle_allocs" "0" "$(within "$idle_allocs" 0)"
row "idle frame drawn offscreen by SDL's software renderer (µs)" "$drawn_us" "none set: watched" "-"
row "the same, drawn in its changed parts over the last (µs)" "$parts_us" "none set: watched" "-"
row "accepted swing, end to end (µs)" "$swing_us" "none set: watched" "-"
row "heap allocations per accepted swing" "$swing_allocs" "0" "$(within "$swing_allocs" 0)"
row "store write, median of 9 (µs)" "$write_us" "under 100" "$(within "$write_us" 100)"
# One frame's draw list as both renderers replay it: the game at rest, and with the settings open.
game_list_us=$(awk -v ns="$(figure DrawListOfTheGame real_time)" 'BEGIN { printf "%.1f", ns / 1000 }')
settings_list_us=$(awk -v ns="$(figure DrawListOfTheOpenSettings real_time)" 'BEGIN { printf "%.1f", ns / 1000 }')
row "draw list of the game (µs)" "$game_list_us" "none set: watched" "-"
row "draw list with the settings open (µs)" "$settings_list_us" "none set: watched" "-"

# The desktop game against its floor in the same run: first frame, peak memory, CPU per frame.
bash bench/desktop_bench.sh build >"$work/desktop.txt"
desktop() {  # desktop PROGRAM FIELD: a figure of bench/desktop_bench.sh's line for PROGRAM
  awk -v program="$1" -v field="$2" '$1 == program {
    if (field == "first") print $4; else if (field == "peak") print $7; else print $10 }' "$work/desktop.txt"
}
for figure_of in "first:start to first presented frame (s):1.2" "peak:peak memory, OpenAL null device (KiB):1.15" \
    "cpu:CPU per frame, presents 1 to 601 (ms):1.25"; do
  IFS=: read -r field name factor <<<"$figure_of"
  game=$(desktop game "$field")
  floor=$(desktop floor "$field")
  ratio=$(awk -v g="$game" -v f="$floor" 'BEGIN { printf "%.2f", g / f }')
  row "desktop $name" "$game" "${factor}x floor ($floor); ${ratio}x" "$(within "$ratio" "$factor")"
done
# The busy frames, each against the floor's whole frame of the same runs.
busy_floor=$(awk '$1 == "busy" { print $3 }' "$work/desktop.txt")
for figure_of in "mining:CPU per frame while mining, a shake every 0.25 s (ms):1.25" \
    "break:CPU per frame around a break, bits flying (ms):1.5" "picker:CPU per frame with the picker sliding (ms):-"; do
  IFS=: read -r program name factor <<<"$figure_of"
  read -r mean p99 < <(awk -v program="$program" '$1 == program { print $3, $6 }' "$work/desktop.txt")
  ratio=$(awk -v g="$mean" -v f="$busy_floor" 'BEGIN { printf "%.2f", g / f }')
  if [ "$factor" = - ]; then
    row "desktop $name" "$mean" "none set: watched; ${ratio}x floor ($busy_floor)" "-"
  else
    row "desktop $name" "$mean" "${factor}x floor ($busy_floor); ${ratio}x" "$(within "$ratio" "$factor")"
  fi
  row "desktop ${name% (ms)}, 99th percentile of the frames (ms)" "$p99" "none set: watched" "-"
done
# Measured over 10 s of idle play after the first 3 s; a minute's share of one core is the same.
idle=$(awk '$1 == "idle" { print $3 }' "$work/desktop.txt")
row "desktop idle play, CPU of one core (%)" "$idle" "under 10" "$(within "$idle" 10)"

# The web bundle, every file of it gzip-compressed (those in its folders too: the sounds fetched after
# the first frame, the icons), when the web build is there.
if [ -d "$web_dir" ]; then
  bytes=0
  while IFS= read -r -d '' file; do
    bytes=$((bytes + $(gzip -9 -c "$file" | wc -c)))
  done < <(find "$web_dir" -type f -not -name '*.gz' -not -name '*.br' -print0)
  mib=$(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1048576 }')
  row "web bundle, gzip (MiB)" "$mib" "under 2" "$(within "$mib" 2)"
else
  row "web bundle, gzip (MiB)" "not built ($web_dir/ missing)" "under 2" "-"
fi

# The web build played as a phone (390 x 844 at 3x): a cold start on a fast phone and on a mid-range
# one, the frame rate while mining, the page at rest, the sound's latency and Lighthouse's audit.
if [ -d "$web_dir" ] && [ -d tests/web/node_modules/playwright-core ] && node bench/web_bench.js "$web_dir" >"$work/web.json"; then
  web() { jq -r ".$1 // \"not measured\"" "$work/web.json"; }
  for profile in "fast:4G" "mid_range:mid-range phone, slow 4G and CPU 4x"; do
    IFS=: read -r key name <<<"$profile"
    if [ "$key" = fast ]; then wire_limit=1.2; else wire_limit=0.35; fi
    row "web cold start over the wire before the first frame, $name (MB)" "$(web "$key.wire_to_first_frame_mb")" \
      "under $wire_limit" "$(within "$(web "$key.wire_to_first_frame_mb")" "$wire_limit")"
    row "web cold start over the wire in all, $name (MB)" "$(web "$key.wire_total_mb")" "none set: watched" "-"
    row "web time to Tap to play, $name (s)" "$(web "$key.tap_to_play_s")" "none set: watched" "-"
    row "web time to the first frame, $name (s)" "$(web "$key.first_frame_s")" "under 2.5" \
      "$(within "$(web "$key.first_frame_s")" 2.5)"
    row "web time from the start tap to the first frame, $name (s)" "$(web "$key.start_tap_to_first_frame_s")" \
      "none set: watched" "-"
    row "web longest task from the start tap to the first frame, $name (ms)" "$(web "$key.start_tap_longest_task_ms")" \
      "under 100" "$(within "$(web "$key.start_tap_longest_task_ms")" 100)"
  done
  row "web frames drawn per second while mining, 390 x 844 at 3x, software GL" "$(web frames.drawn_fps_390x844_ratio3)" \
    "55 or more" "$(at_least "$(web frames.drawn_fps_390x844_ratio3)" 55)"
  row "web page's animation frames per second meanwhile" "$(web frames.page_fps_390x844_ratio3)" "none set: watched" "-"
  row "web page at rest for a minute, its own process's CPU of one core (%)" "$(web rest.page_core_percent)" "under 3" \
    "$(within "$(web rest.page_core_percent)" 3)"
  row "the same, all of the browser's processes, drawing in software (%)" "$(web rest.core_percent)" "none set: watched" "-"
  row "the same browser showing a blank page, all of its processes (%)" "$(web rest.blank_page_core_percent)" \
    "none set: watched" "-"
  row "the floor of the page at rest (a small part of the canvas drawn 10 times a second, the audio running), its own process (%)" \
    "$(web rest.floor_page_core_percent)" "none set: watched" "-"
  row "the same floor, all of the browser's processes (%)" "$(web rest.floor_core_percent)" "none set: watched" "-"
  row "the floor of the page's deeper rest (the same drawn 4 times a second, the audio suspended), its own process (%)" \
    "$(web rest.deep_floor_page_core_percent)" "none set: watched" "-"
  row "the same deeper floor, all of the browser's processes (%)" "$(web rest.deep_floor_core_percent)" "none set: watched" "-"
  row "web frames drawn per second at rest" "$(web rest.frames_drawn_per_second)" "none set: watched" "-"
  latency=$(jq -r '(.sound.base_latency_ms + .sound.output_latency_ms) // "not measured"' "$work/web.json")
  row "web audio context's base + output latency, chromium (ms)" \
    "$latency ($(web sound.base_latency_ms) + $(web sound.output_latency_ms))" "under 15" "$(within "$latency" 15)"
  row "web from a jerk of the phone to its sound's start, median (ms)" "$(web sound.motion_to_sound_ms_median)" \
    "none set: watched" "-"
  row "web the same, worst of 20 (ms)" "$(web sound.motion_to_sound_ms_worst)" "none set: watched" "-"
  row "web swings that started no sound, of 20 jerks" "$(web sound.swings_without_sound)" "0" \
    "$(within "$(web sound.swings_without_sound)" 0)"
  row "web from a jerk that ends a deep rest (the page resting long, its audio suspended) to its sound's start, median of 5 (ms)" \
    "$(web sound.after_deep_rest_motion_to_sound_ms_median)" "none set: watched" "-"
  row "web the same, worst of 5 (ms)" "$(web sound.after_deep_rest_motion_to_sound_ms_worst)" "none set: watched" "-"
  row "web swings out of a deep rest that started no sound, of 5 jerks" "$(web sound.after_deep_rest_swings_without_sound)" \
    "0" "$(within "$(web sound.after_deep_rest_swings_without_sound)" 0)"
  for category in performance accessibility best_practices seo; do
    if [ "$category" = performance ] || [ "$category" = accessibility ]; then
      target="95 or more"; verdict=$(at_least "$(web "lighthouse.$category")" 95)
    else
      target="none set: watched"; verdict="-"
    fi
    row "Lighthouse $(web lighthouse.version) mobile, ${category/_/ }" "$(web "lighthouse.$category")" "$target" "$verdict"
  done
  row "Lighthouse mobile LCP / TBT (ms)" "$(web lighthouse.lcp_ms) / $(web lighthouse.tbt_ms)" "none set: watched" "-"
  row "Lighthouse mobile audits failing" "$(jq -r '(.lighthouse.failing // ["not measured"]) | join(", ")' "$work/web.json")" \
    "none set: watched" "-"
else
  row "web cold start over the wire before the first frame, 4G (MB)" \
    "not measured (web build or browser tests' package missing)" "under 1.2" "-"
fi

{
  echo "# Benchmark record"
  echo
  echo "Written by \`bash bench/record.sh\` on $(date -u +%Y-%m-%d) at commit $(git rev-parse --short HEAD 2>/dev/null || echo none),"
  echo "on $(nproc) cores of $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo). Measurements, not"
  echo "tests: a figure over its floor or target is a finding to look at, and the last column is the"
  echo "figure recorded before, to see a change that makes one worse."
  echo
  echo "| figure | value | floor or target | verdict | last recorded |"
  echo "|---|---|---|---|---|"
  printf '%s\n' "${rows[@]}"
} >"$work/record.md"
mv "$work/record.md" "$out"
cat "$out"
