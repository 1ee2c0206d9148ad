#!/usr/bin/env bash
# Runs the contact solver's benchmark and the plain numpy implementation of the same algorithm on
# the same grids, one after the other in one run, and prints the ratio of their times.
#   bench/compare_halfspace.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
grids=(64 128 256 512)
declare -A ours
while read -r name time unit _; do
    n=${name#BM_HalfspaceSolve/}
    n=${n%%/*}
    [ "$unit" = ms ] && time=$(awk -v t="$time" 'BEGIN { print t / 1000 }')
    ours[$n]=$time
done < <("${build}/bench/calvoro_bench_halfspace" --benchmark_filter='BM_HalfspaceSolve/' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median')
# numpy's FFT is single-threaded pocketfft; OpenBLAS settings do not reach it.
while read -r label grid secs _; do
    n=${grid%x*}
    n=${n%:}
    secs=${secs%,}
    awk -v g="$n" -v a="${ours[$n]:-nan}" -v b="$secs" \
        'BEGIN { printf "%4s x %-4s Calvoro %.4f s  numpy %.4f s  ratio %.1f\n", g, g, a, b, b / a }'
done < <(/usr/bin/python3 bench/numpy_halfspace.py "${grids[@]}")
