#!/usr/bin/env bash
# Remakes docs/screenshot.png, README's picture of the game screen: a Time game at Normal, two
# seconds in, shot by the game's own headless run at 640 x 360.
# Usage, from the repository root: tools/make_screenshot.sh [PAIRLINE] (build/release's by default)
set -euo pipefail
pairline=${1:-build/release/app/pairline}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'frame 1 resize 640 360\n' >"$data/shot.script"
"$pairline" --headless --scene TimeModeScene --seed 5 --ads off --frames 120 \
    --data-dir "$data" --script "$data/shot.script" --screenshot docs/screenshot.png \
    >"$data/log" 2>&1 || { cat "$data/log" >&2; exit 1; }
