#!/usr/bin/env bash
# Builds the web build into web/: our page, the game's script and wasm, and its preloaded assets.
# The assets come from the desktop build's generator (build/assets), so that build runs first.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser uses Debian's acorn
[ -f build/assets/font/atlas.json ] || bash scripts/build.sh
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_ASSET_DIR="$PWD/build/assets" >/dev/null
cmake --build build-web --target quakestone_web
mkdir -p web
cp app/web/index.html build/assets/ui/icon.png build-web/app/web/quakestone.js build-web/app/web/quakestone.wasm build-web/app/web/quakestone.data web/
gzipped=0
for file in web/*; do gzipped=$((gzipped + $(gzip -9 -c "$file" | wc -c))); done
echo "web build: web/ holds $(du -sh web | cut -f1), $((gzipped / 1024)) KiB gzipped ($(gzip -9 -c web/quakestone.data | wc -c | awk '{print int($1/1024)}') KiB of it the assets)"
