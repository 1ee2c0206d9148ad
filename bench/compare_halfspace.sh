#!/usr/bin/env bash
# Runs the contact solver's benchmark and the plain numpy implementation of the same algorithm on
# the same grids, one after the other in one run, and prints the ratio of their wall times and of
# their processor times (the solver's over both its threads; on a machine other work loads, the
# wall time of a program that waits for its second thread suffers more than numpy's single one).
#   bench/compare_halfspace.sh [build folder]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
grids=(64 128 256 512)
declare -A ours oursCpu
seconds() { # value unit
    if [ "$2" = ms ]; then awk -v t="$1" 'BEGIN { print t / 1000 }'; else echo "$1"; fi
}
while read -r name time unit cpu cpuUnit _; do
    n=${name#BM_HalfspaceSolve/}
    n=${n%%/*}
    ours[$n]=$(seconds "$time" "$unit")
    oursCpu[$n]=$(seconds "$cpu" "$cpuUnit")
done < <("${build}/bench/calvoro_bench_halfspace" --benchmark_filter='BM_HalfspaceSolve/' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null | grep '_median')
# numpy's FFT is single-threaded pocketfft; OpenBLAS settings do not reach it.
while read -r line; do
    n=$(sed -E 's/^numpy ([0-9]+)x.*/\1/' <<<"$line")
    secs=$(sed -E 's/^numpy [0-9x]+: ([0-9.]+) s,.*/\1/' <<<"$line")
    cpu=$(sed -E 's/.*processor ([0-9.]+) s.*/\1/' <<<"$line")
    awk -v g="$n" -v a="${ours[$n]:-nan}" -v b="$secs" -v c="${oursCpu[$n]:-nan}" -v d="$cpu" \
        'BEGIN { printf "%4s x %-4s wall: Calvoro %.4f s  numpy %.4f s  ratio %.1f   processor: Calvoro %.4f s  numpy %.4f s  ratio %.1f\n", g, g, a, b, b / a, c, d, d / c }'
done < <(/usr/bin/python3 bench/numpy_halfspace.py "${grids[@]}")
