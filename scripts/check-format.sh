#!/usr/bin/env bash
# Fails when a C++ source of the project differs from .clang-format (as Debian 12's
# clang-format 14 formats it), listing the files; fix them with clang-format -i.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune \
                            -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/zw-format.$$; then
    echo "These sources are not formatted by .clang-format (run clang-format -i on them):" >&2
    sed -n 's/^\([^:]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: error: .*/\1/p' /tmp/zw-format.$$ | sort -u >&2
    rm -f /tmp/zw-format.$$
    exit 1
fi
rm -f /tmp/zw-format.$$
echo "Formatting: ${#sources[@]} sources follow .clang-format."
