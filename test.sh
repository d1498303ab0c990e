#!/usr/bin/env bash
# Builds ZoneWright and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The sources follow .clang-format; the build treats warnings as errors.
scripts/check-format.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DZONEWRIGHT_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
# The editor and the checker as ./run.sh builds them: the optimizer finds warnings of its
# own, which must not stop the editor from building.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZONEWRIGHT_TESTS=OFF \
      -DZONEWRIGHT_WERROR=ON >/dev/null
cmake --build build-release --target zonewright zonewright-check -j"$(nproc)"
# The stock world files of the server, when they lie beside the project.
if [ -z "${ZW_WORLD_DIR:-}" ] && [ -d ../shared/circle-world ]; then
    export ZW_WORLD_DIR="$(cd ../shared/circle-world && pwd)"
fi
# tbaMUD's stock world, when it lies beside the project.
if [ -z "${ZW_TBA_WORLD_DIR:-}" ] && [ -d ../shared/tba-world ]; then
    export ZW_TBA_WORLD_DIR="$(cd ../shared/tba-world && pwd)"
fi
# The servers' sources, whose tables the shop tables are compared with.
if [ -z "${ZW_SERVERS_DIR:-}" ] && [ -d ../shared/servers ]; then
    export ZW_SERVERS_DIR="$(cd ../shared/servers && pwd)"
fi
# Each world-file reader's fuzzer, briefly.
scripts/fuzz.sh 20
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
