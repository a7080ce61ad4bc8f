#!/usr/bin/env bash
# Sets everything up and runs every test: installs what is missing, builds, runs ctest, then builds
# the web build and runs the browser tests on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/build_web.sh
node --test --test-concurrency=1 tests/web/
