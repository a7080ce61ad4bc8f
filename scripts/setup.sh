#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test (skipping what is already
# there) and the browser tests' npm package.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev libvorbis-dev libebur128-dev zlib1g-dev fonts-dejavu-core
  libsdl2-dev libopenal-dev libcurl4-openssl-dev
  xvfb xauth
  emscripten terser chromium nodejs python3 python3-brotli openssl libnss3-tools
  clang libclang-rt-14-dev jq
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Some Node.js builds bring their own npm; Debian's comes as a package of its own.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

# The browser tests' one npm package, at the version of the lockfile.
npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund --loglevel=error
