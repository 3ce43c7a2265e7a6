#!/usr/bin/env bash
# Prints what a run of scripts/test.sh cost, so that a change that doubles one
# part of it is seen:
#   build-figures.sh <build-dir> <build CPU-s> <build wall s> <test CPU-s> <test wall s>
# Steps: the build's steps (ninja), and how many compiles and links ran; CPU
# seconds are user + system of the build and of ctest with every test it ran.
# With unity builds every compile and link goes through cmake/launcher.sh,
# which logs its CPU time: the build's CPU is then split into compiles and
# links. A run that compiled every file (a fresh build folder) is set against
# the tree's lines of C++ and the budget of 10.3 CPU seconds per 1,000 lines
# of a cold run (docs/architecture/build.md); with compiler-cache hits it
# stays far below the budget.
set -uo pipefail
build=$1 build_cpu=$2 build_wall=$3 test_cpu=$4 test_wall=$5
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
budget=10.3

steps=$(ninja -C "$build" -t commands 2>/dev/null | wc -l)
compiles_all=$(ninja -C "$build" -t commands 2>/dev/null | grep -c -- ' -c ')
echo "build figures: $steps steps ($compiles_all compiles), build ${build_cpu} CPU-s in ${build_wall} s," \
    "tests ${test_cpu} CPU-s in ${test_wall} s, on $(nproc) cores"
if [[ -s $build/cpu-seconds.log ]]; then
    awk -v hz="$(getconf CLK_TCK)" '
        $1 == "compile" { c++; cs += ($2 + $3) / hz }
        $1 == "link"    { l++; ls += ($2 + $3) / hz }
        END { printf "build figures: %d compiles ran, %.0f CPU-s; %d links ran, %.0f CPU-s\n", c, cs, l, ls }' \
        "$build/cpu-seconds.log"
fi
lines=$(cd "$root" && git ls-files -- '*.cpp' '*.h' 2>/dev/null | xargs cat 2>/dev/null | wc -l)
if ((lines > 0)); then
    awk -v c="$build_cpu" -v t="$test_cpu" -v n="$lines" -v b="$budget" 'BEGIN {
        per = (c + t) / (n / 1000)
        printf "build figures: %d lines of C++: %.1f CPU-s per 1,000 lines (budget %.1f for a cold run)\n", n, per, b
        if (per > b) printf "build figures: OVER THE BUDGET of %.1f CPU-s per 1,000 lines (a cold run?)\n", b
    }'
fi
