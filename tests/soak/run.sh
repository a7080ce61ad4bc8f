#!/usr/bin/env bash
# The soak for longer than the test command's hour: MINUTES of game time (default 600).
#   bash tests/soak/run.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/build_sanitized.sh >/dev/null
build-sanitize/tests/soak/quakestone-soak tests/soak/cycle.qs --minutes "${1:-600}"
