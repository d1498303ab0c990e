#!/usr/bin/env bash
# Reads and boots many generated and mutated world files (tests/server/test_generated_files.cpp):
# FILES a kind and dialect (default 300: 3,000 files), from SEED (default 1), in three
# processes. Prints each case's figure and the total; exits 1 when any file disagrees.
# Usage: scripts/generated-files.sh [BUILD_DIR] [FILES] [SEED]; ZW_GENERATED_LOG=FILE keeps all
# the cases printed.
set -u
build=${1:-build}
files=${2:-300}
seed=${3:-1}
test=$build/tests/server_test_generated_files
[ -x "$test" ] || { echo "$0: no $test (build the tests first)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for shard in 0 1 2; do
  ZW_GENERATED_FILES=$files ZW_GENERATED_SEED=$seed GTEST_TOTAL_SHARDS=3 GTEST_SHARD_INDEX=$shard \
    "$test" >"$out/$shard.log" 2>&1 &
done
wait
cat "$out"/*.log | grep -av '^\[' | grep -av '^Note: ' >"$out/all.log"
grep -a '^generated' "$out/all.log"
[ -n "${ZW_GENERATED_LOG:-}" ] && cp "$out/all.log" "$ZW_GENERATED_LOG"
awk '/^generated/ { tried += $(NF-14); bad += $(NF-12); range += $(NF-10); order += $(NF-4) }
     END { printf "total: %d files tried, %d disagreed, %d past the editor'"'"'s number range, %d out of number order\n",
           tried, bad, range, order; exit bad > 0 }' \
  <(grep -a '^generated' "$out/all.log" | sed 's/(seed [0-9]*)//; s/,//g')
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the disagreements:"
  grep -a -B2 -A40 'Failure$' "$out/all.log" | head -400
fi
exit "$status"
