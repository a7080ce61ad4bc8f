#!/usr/bin/env bash
# Sets everything up and plays the desktop game. Where there is no display, the game says so and
# points to the headless runner.
#   --web [PORT]  builds the web build and serves it to phones on the same network instead
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ "${1:-}" = "--web" ]; then
  bash scripts/build_web.sh
  exec python3 scripts/serve_web.py "${2:-8443}"
fi
exec ./build/app/quakestone "$@"
