#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/, or the folder BUILD_DIR names) and runs
# every one, each figure printed beside its target:
#   scripts/bench.sh            # all of them
#   scripts/bench.sh save map   # only those whose name holds one of the words
# The stock worlds and the servers are taken from ZW_WORLD_DIR, ZW_TBA_WORLD_DIR and
# ZW_SERVERS_DIR, or ../shared/ beside the project. Benchmarks are not tests: nothing
# here fails on a figure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build-bench}
shared=$root/../shared
export ZW_WORLD_DIR=${ZW_WORLD_DIR:-$shared/circle-world}
export ZW_TBA_WORLD_DIR=${ZW_TBA_WORLD_DIR:-$shared/tba-world}
export ZW_SERVERS_DIR=${ZW_SERVERS_DIR:-$shared/servers}
export QT_QPA_PLATFORM=offscreen

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZONEWRIGHT_BENCH=ON -DZONEWRIGHT_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

selected=("$@")
# Whether the benchmark `$1` is to run: every one when no word was given.
wanted() {
    [ ${#selected[@]} -eq 0 ] && return 0
    for word in "${selected[@]}"; do
        [[ $1 == *"$word"* ]] && return 0
    done
    return 1
}

# Google Benchmark's table keeps each run's counters on its line: target_ms beside the
# time, heap/file beside heap/file_target, MB beside target_MB.
run() {
    local name=$1; shift
    wanted "$name" || return 0
    echo
    echo "== $name"
    "$build/bench/$name" "$@"
}

run bench_save --benchmark_counters_tabular=true
run bench_editor --benchmark_counters_tabular=true
run bench_map_window --benchmark_counters_tabular=true
run bench_memory
run bench_world_checks
run bench_map
run bench_world
run bench_world_map --benchmark_counters_tabular=true
run bench_preview --benchmark_counters_tabular=true
run bench_references
