#!/usr/bin/env bash
# Sets everything up and runs every test: installs what is missing, builds, runs ctest under a
# virtual X server of its own (the desktop game's screenshots need one; no sound card is needed),
# then builds the web build and runs the browser tests on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/build_web.sh
node --test --test-concurrency=1 tests/web/
