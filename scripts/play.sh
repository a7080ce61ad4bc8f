#!/usr/bin/env bash
# Sets everything up and plays the desktop game. Where there is no display, the game says so and
# points to the headless runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/app/quakestone "$@"
