#!/usr/bin/env bash
# Builds ZoneWright and starts the editor.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Its own build folder: the tests build in build/ without the optimizer.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZONEWRIGHT_TESTS=OFF >/dev/null
cmake --build build-release --target zonewright -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "ZoneWright needs a desktop: no display is set (DISPLAY or WAYLAND_DISPLAY)." >&2
    echo "The editor is built at build-release/zonewright; start it from a desktop session." >&2
    exit 1
fi
exec build-release/zonewright "$@"
