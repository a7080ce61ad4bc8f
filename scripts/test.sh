#!/usr/bin/env bash
# Sets everything up and runs every test: installs what is missing, builds, runs ctest under a
# virtual X server of its own (the desktop game's screenshots need one; no sound card is needed),
# then the sanitizer build's checks (each fuzzer for a few seconds and the hour-long soak), then
# builds the web build and runs the browser tests on it. Last, the benchmark record, as a measurement.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bash scripts/build_sanitized.sh
xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
bash scripts/build_web.sh
node --test --test-concurrency=1 tests/web/
# Written to build/bench_record.md, never failing the run: benchmarks are measurements.
bash bench/record.sh build/bench_record.md >/dev/null || echo "test.sh: the benchmark record could not be made"
echo "test.sh: benchmark record in build/bench_record.md"
