#!/usr/bin/env bash
# What a clean build costs: configures and builds into a fresh folder without the compiler
# cache, runs the tests, and prints CPU seconds (user + system), wall seconds and CPU seconds
# per 1,000 lines of C++ (project sources and tests).
#   bash scripts/build-cost.sh [-j JOBS] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "${1:-}" = "-j" ]; then jobs=$2; shift 2; fi
dir=$(mktemp -d /tmp/taxalon-cost.XXXXXX)
trap 'rm -rf "$dir"' EXIT
export CCACHE_DISABLE=1 QT_QPA_PLATFORM=offscreen

lines=$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' | xargs -0 cat | wc -l)

TIMEFORMAT='%3R %3U %3S'
cpu=0; wall=0
run() {  # runs a step, adding its children's CPU time to the totals
    local r u s
    { time "$@" >"$dir/log" 2>&1 || { tail -40 "$dir/log"; exit 1; }; } 2>"$dir/time"
    read -r r u s <"$dir/time"
    cpu=$(awk -v a="$cpu" -v b="$u" -v c="$s" 'BEGIN { print a + b + c }')
    wall=$(awk -v a="$wall" -v b="$r" 'BEGIN { print a + b }')
}
run cmake -S . -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
run cmake --build "$dir/build" -j "$jobs"
build_cpu=$cpu; build_wall=$wall
run ctest --test-dir "$dir/build" -j "$jobs" --timeout 300
printf 'lines of C++:          %d\n' "$lines"
printf 'jobs:                  %d\n' "$jobs"
printf 'configure + build:     %.0f CPU s, %.0f s wall\n' "$build_cpu" "$build_wall"
printf 'with tests:            %.0f CPU s, %.0f s wall\n' "$cpu" "$wall"
printf 'CPU s per 1,000 lines: %.1f (build), %.1f (with tests)\n' \
    "$(awk -v a="$build_cpu" -v n="$lines" 'BEGIN { print a * 1000 / n }')" \
    "$(awk -v a="$cpu" -v n="$lines" 'BEGIN { print a * 1000 / n }')"
