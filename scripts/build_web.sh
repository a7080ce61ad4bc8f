#!/usr/bin/env bash
# Builds the web build into web/: our page (index.html, page.js, page.css), its manifest, icons and
# service worker, the game's script and wasm, and its preloaded assets; then the service worker is
# stamped with the build's content hash and every file gets its compressed copies (stamp_web.py).
# The assets come from the desktop build's generator (build/assets), so that build runs first; the
# bundle takes the sounds' packed Ogg Vorbis copies only, and leaves the WAV files, the contact sheet, the
# loudness notes and the page's own icons out; the sounds come packed (sounds/packs/: only the first
# stone's first dig and break in the data file), and the
# pictures the first frame does not draw in a pack of their own (pictures/later.pack). The page's
# style sheet and the game's start-up cover are written into index.html, for the first screen.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser uses Debian's acorn
streamed_packs=(first_others stones later)  # fetched after the first frame, from beside the page
[ -f build/assets/font/atlas.json ] && [ -f build/assets/sounds/packs/first_others.ogg ] && [ -d build/assets/web/icons ] &&
  [ -x build/app/quakestone-sim ] ||
  bash scripts/build.sh
bundle="$PWD/build-web/bundle"
rm -rf "$bundle"
mkdir -p "$bundle"
cp -r build/assets/. "$bundle/"
rm -rf "$bundle/web"
find "$bundle" \( -name '*.wav' -o -name contact_sheet.png -o -name '*.md' \) -delete
for pack in "${streamed_packs[@]}"; do rm "$bundle/sounds/packs/$pack.ogg"; done
# Debian's Python, which has the Brotli module when python3-brotli is installed.
python=$(command -v /usr/bin/python3 || command -v python3)
# The pictures the first screen does not draw in its first two seconds untouched (as the headless
# runner lists them, a tenth of a second apart: the hint's animation, the clouds) wait in a pack
# fetched after the first frame.
streamed="$PWD/build-web/streamed"
rm -rf "$streamed"
{ echo "frames 2"; echo pictures; for _ in $(seq 20); do echo "wait 0.1"; echo pictures; done; } |
  build/app/quakestone-sim --assets "$bundle" | "$python" scripts/split_pictures.py "$bundle" "$streamed"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_ASSET_DIR="$PWD/build/assets" \
  -DQS_WEB_ASSET_DIR="$bundle" >/dev/null
cmake --build build-web --target quakestone_web
rm -rf web
mkdir -p web/icons
awk -v css=app/web/page.css 'index($0, "<link rel=\"stylesheet\" href=\"page.css\">") {
    print "<style>"; while ((getline line < css) > 0) print line; print "</style>"; next } { print }' \
  app/web/index.html >web/index.html
grep -q "<style>" web/index.html || { echo "build_web.sh: index.html has no page.css link to fill in" >&2; exit 1; }
cover="data:image/png;base64,$(base64 -w0 build/assets/ui/cover.png)"
grep -q 'src="cover.png"' web/index.html || { echo "build_web.sh: index.html has no cover to fill in" >&2; exit 1; }
sed -i "s|src=\"cover.png\"|src=\"$cover\"|" web/index.html
cp app/web/page.js app/web/progress_keeper.js app/web/manifest.webmanifest web/
cp build/assets/web/icons/*.png web/icons/
cp build-web/app/web/quakestone.js build-web/app/web/quakestone.wasm build-web/app/web/quakestone.data web/
mkdir -p web/sounds/packs
for pack in "${streamed_packs[@]}"; do cp "build/assets/sounds/packs/$pack.ogg" web/sounds/packs/; done
cp -r "$streamed/." web/
"$python" scripts/stamp_web.py web
