#!/usr/bin/env bash
# Renders every window of the editor to PNG (offscreen, no display needed), by running the
# UI tests that show each window with ZW_PICTURES set.
# Usage: scripts/pictures.sh [FOLDER]   (default docs/pictures)
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$(mkdir -p "${1:-docs/pictures}" && cd "${1:-docs/pictures}" && pwd)"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)"
# The map's picture and the zone and shop editors' are of stock zone 30, read from the
# server's world beside the project; the world map's is of the tbaMUD world.
if [ -z "${ZW_WORLD_DIR:-}" ] && [ -d ../shared/circle-world ]; then
    export ZW_WORLD_DIR="$(cd ../shared/circle-world && pwd)"
fi
if [ -z "${ZW_TBA_WORLD_DIR:-}" ] && [ -d ../shared/tba-world ]; then
    export ZW_TBA_WORLD_DIR="$(cd ../shared/tba-world && pwd)"
fi
ZW_PICTURES="$folder" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build -R '^[A-Z]' -L '' -j"$(nproc)" >/dev/null || true
ls "$folder"
