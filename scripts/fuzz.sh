#!/usr/bin/env bash
# Builds the libFuzzer targets of the world-file readers in build-fuzz and runs each of
# them, side by side, for SECONDS seconds (default 20).
# The corpora start from both servers' stock world files (ZW_WORLD_DIR, or
# ../shared/circle-world when it lies beside the project, and ZW_TBA_WORLD_DIR or
# ../shared/tba-world, whose files are copied as tba-N.ext) and from the tests' fixtures;
# they are copied into fuzz/corpus-*/, which git ignores. A finding is saved as
# fuzz/crash-*, fuzz/leak-* or fuzz/timeout-* and makes this script fail.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

# The fuzzers need clang with its libFuzzer and sanitizer runtimes (Debian: clang and
# libclang-rt-14-dev, which scripts/deps.sh installs). Without them, say so and stop.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
    ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "Fuzzing skipped: clang++ with the libFuzzer runtime is not available" \
        "(Debian packages clang and libclang-rt-14-dev)."
    exit 0
fi

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZONEWRIGHT_FUZZ=ON \
    -DZONEWRIGHT_TESTS=OFF -DZONEWRIGHT_UI=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_rooms fuzz_mobiles fuzz_objects fuzz_shops \
    fuzz_triggers fuzz_quests fuzz_zones

if [ -z "${ZW_WORLD_DIR:-}" ] && [ -d ../shared/circle-world ]; then
    ZW_WORLD_DIR="$(cd ../shared/circle-world && pwd)"
fi
if [ -z "${ZW_TBA_WORLD_DIR:-}" ] && [ -d ../shared/tba-world ]; then
    ZW_TBA_WORLD_DIR="$(cd ../shared/tba-world && pwd)"
fi

declare -A extension=([rooms]=wld [mobiles]=mob [objects]=obj [shops]=shp [triggers]=trg
    [quests]=qst [zones]=zon)
declare -A pids
for kind in rooms mobiles objects shops triggers quests zones; do
    corpus="fuzz/corpus-$kind"
    mkdir -p "$corpus"
    ext="${extension[$kind]}"
    if [ -n "${ZW_WORLD_DIR:-}" ] && [ -d "$ZW_WORLD_DIR/$ext" ]; then
        find "$ZW_WORLD_DIR/$ext" -maxdepth 1 -name "*.$ext" -exec cp -n {} "$corpus/" \;
    fi
    if [ -n "${ZW_TBA_WORLD_DIR:-}" ] && [ -d "$ZW_TBA_WORLD_DIR/$ext" ]; then
        for file in "$ZW_TBA_WORLD_DIR/$ext"/*."$ext"; do
            cp -n "$file" "$corpus/tba-$(basename "$file")"
        done
    fi
    # The zone fuzzer starts from the tbaMUD zones too (under their own names: both
    # worlds have a 30.zon).
    if [ "$kind" = zones ] && [ -n "${ZW_TBA_WORLD_DIR:-}" ] && [ -d "$ZW_TBA_WORLD_DIR/zon" ]; then
        for f in "$ZW_TBA_WORLD_DIR"/zon/*.zon; do cp -n "$f" "$corpus/tba-$(basename "$f")"; done
    fi
    find tests/data -name "*.$ext" -exec cp -n {} "$corpus/" \; 2>/dev/null || true
    # Every input is a world file, the largest stock one (CircleMUD's 54.wld, 83 KiB) under
    # 128 KiB.
    UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/fuzz/fuzz_$kind \
        -max_total_time="$seconds" -max_len=131072 -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/world.dict -artifact_prefix=fuzz/ -print_final_stats=1 \
        "$corpus" >"build-fuzz/fuzz_$kind.log" 2>&1 &
    pids[$kind]=$!
done

failed=0
for kind in rooms mobiles objects shops triggers quests zones; do
    if wait "${pids[$kind]}"; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/fuzz_$kind.log")"
        echo "fuzz_$kind: ${runs:-?} inputs in ${seconds} s, no finding"
    else
        failed=1
        echo "fuzz_$kind: FINDING (log: build-fuzz/fuzz_$kind.log)"
        tail -n 60 "build-fuzz/fuzz_$kind.log"
    fi
done
exit "$failed"
