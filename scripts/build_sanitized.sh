#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-sanitize with clang: the fuzzers and the soak,
# every library under AddressSanitizer and UndefinedBehaviorSanitizer. The soak plays with the main
# build's assets (build/assets), so scripts/build.sh runs first.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DQS_SANITIZED_CHECKS=ON \
  -DQS_ASSET_DIR="$PWD/build/assets" >/dev/null
cmake --build build-sanitize --target sanitized_checks
