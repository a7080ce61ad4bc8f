#!/usr/bin/env bash
# The runner opening damaged stores under the sanitizers: each kind of damage is moved aside and said
# in a log line before the scene exists, then the game mines as on a fresh store. The sanitizers stop
# the runner on any fault, which fails this.
#   damaged_stores.sh QUAKESTONE_SIM ASSET_DIR
set -euo pipefail
sim=$1
assets=$2
script="$(dirname "$0")/mine.qs"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

make_store() {
  case $1 in
    one-byte) printf 'x' ;;
    too-short) head -c 300 /dev/zero ;;
    foreign) head -c 8192 /dev/urandom ;;
    faulty) printf 'SQLite format 3\0'; head -c 8176 /dev/urandom ;;
  esac
}

for kind in one-byte too-short foreign faulty; do
  store="$dir/$kind.db"
  make_store "$kind" >"$store"
  out="$dir/$kind.out"
  if ! "$sim" --store "$store" --assets "$assets" "$script" >"$out" 2>"$dir/$kind.err"; then
    echo "the runner failed on a $kind store:"; cat "$dir/$kind.err"; exit 1
  fi
  grep -q '"ev":"log".*moved it to' "$out" || { echo "no line says the $kind store was moved aside:"; cat "$out"; exit 1; }
  grep -q '"ev":"collect"' "$out" || { echo "nothing mined on the $kind store:"; cat "$out"; exit 1; }
  [ -f "$store.damaged-1" ] || { echo "the $kind store was not moved aside"; exit 1; }
done
echo "every damaged store moved aside, logged and mined past"
