#!/usr/bin/env bash
# Builds ZoneWright and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)"
# The stock world files of the server, when they lie beside the project.
if [ -z "${ZW_WORLD_DIR:-}" ] && [ -d ../shared/circle-world ]; then
    export ZW_WORLD_DIR="$(cd ../shared/circle-world && pwd)"
fi
if [ -z "${ZW_TBA_WORLD_DIR:-}" ] && [ -d ../shared/tba-world ]; then
    export ZW_TBA_WORLD_DIR="$(cd ../shared/tba-world && pwd)"
fi
# Each world-file reader's fuzzer, briefly.
scripts/fuzz.sh 20
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
