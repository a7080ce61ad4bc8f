#!/usr/bin/env bash
# Runs every fuzzer for SECONDS (default 600), side by side, from the committed seeds and what earlier
# runs learned (build-sanitize/tests/fuzz/corpus/<name>). A finding is written to
# build-sanitize/tests/fuzz/findings/ and makes the script fail; rerun one with
# build-sanitize/tests/fuzz/<name> FILE.   bash tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
bash scripts/build_sanitized.sh >/dev/null
out=build-sanitize/tests/fuzz
fuzzers=(fuzz_script_line fuzz_runner_lines fuzz_store_open fuzz_picture_decoder)
pids=()
# The picture decoder's own options, as in tests/fuzz/CMakeLists.txt.
declare -A options=([fuzz_picture_decoder]="-max_len=2097152 -malloc_limit_mb=300")
for name in "${fuzzers[@]}"; do
  mkdir -p "$out/corpus/$name" "$out/findings"
  # shellcheck disable=SC2086
  "$out/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 ${options[$name]:-} \
    -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "tests/fuzz/corpus/$name" \
    >"$out/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
  name=${fuzzers[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'Done [0-9]* runs' "$out/$name.log" | tail -n 1 | cut -d' ' -f2)
    echo "$name: clean, $runs runs in ${seconds} s ($((runs / seconds)) a second)"
  else
    echo "$name: FOUND something, see $out/$name.log and $out/findings/"
    failed=1
  fi
done
exit $failed
