#!/usr/bin/env bash
# Sets everything up and plays the game. Until the desktop window lands, this plays the demo
# script on the headless runner and prints what happens, one JSON line per event.
#   --web [PORT]  builds the web build and serves it to phones on the same network instead
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ "${1:-}" = "--web" ]; then
  bash scripts/build_web.sh
  exec python3 scripts/serve_web.py "${2:-8443}"
fi
echo "play: the desktop game is not built yet; playing scripts/demo.qs on the headless runner instead" >&2
exec ./build/app/quakestone-sim "$@" scripts/demo.qs
