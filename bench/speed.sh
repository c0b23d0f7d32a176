#!/usr/bin/env bash
# Speed figures of the engine, as medians of several whole-process runs:
#  - time per load case of the nonlinear API-sand problem (24 in pipe, 500
#    increments, 100 load cases, plot file written) against the minimal C
#    solver of the same problem (compiled here into a temporary directory);
#  - wall time of the heavy drilled-shaft LRFD run;
#  - the 100-increment against the 500-increment run (linear scaling: the
#    cost per increment stays about the same).
#
#   bench/speed.sh HOST [BASE_HOST]
#
# HOST is the "quirn" executable of a Release build; with BASE_HOST (an older
# build) the runs of the two alternate and the ratios BASE/HOST are printed.
# QUIRN_BENCH_DIR holds the inputs and floor_ref.c (default ../shared/bench beside the project);
# QUIRN_REPS the repetitions (default 7). The engine's time per case is its
# whole run (start-up, echo, report and plot file) divided by the cases.
set -euo pipefail

bench_dir=${QUIRN_BENCH_DIR:-$(cd "$(dirname "$0")/../.." && pwd)/shared/bench}
reps=${QUIRN_REPS:-7}
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
host=$(abs "$1")
base=""
[ $# -eq 2 ] && base=$(abs "$2")

tmp=$(mktemp -d /tmp/quirn_speed_XXXXXX)
trap 'rm -rf "$tmp"' EXIT
for f in api_sand_n100_c100.inp api_sand_n500_c100.inp shaft_heavy_lrfd.inp; do
    cp "$bench_dir/$f" "$tmp/"
done

# Wall seconds of one run of HOST on INPUT in the temporary directory.
run_time() {
    local h=$1 input=$2 t0 t1
    t0=$(date +%s%N)
    (cd "$tmp" && "$h" "$input" >/dev/null)
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 ))" | awk '{ printf "%.6f\n", $1 / 1e6 }'
}
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Medians of HOST (and BASE) on INPUT; sets med_new, med_base and med_ratio.
measure() {
    local input=$1 k new=() old=() ratios=()
    run_time "$host" "$input" >/dev/null                        # warm-up
    [ -n "$base" ] && run_time "$base" "$input" >/dev/null
    for ((k = 0; k < reps; ++k)); do
        local a b
        a=$(run_time "$host" "$input")
        new+=("$a")
        if [ -n "$base" ]; then
            b=$(run_time "$base" "$input")
            old+=("$b")
            ratios+=("$(awk -v x="$b" -v y="$a" 'BEGIN { printf "%.4f", x / y }')")
        fi
    done
    med_new=$(printf '%s\n' "${new[@]}" | median)
    med_base="" med_ratio=""
    if [ -n "$base" ]; then
        med_base=$(printf '%s\n' "${old[@]}" | median)
        med_ratio=$(printf '%s\n' "${ratios[@]}" | median)
    fi
}

echo "machine: $(nproc) processors, $(uname -sr); $reps repetitions, medians"
echo

# The floor: best time per case of the minimal solver, median over repetitions.
gcc -O2 -o "$tmp/floor_ref" "$bench_dir/floor_ref.c" -lm
floors=()
for ((k = 0; k < reps; ++k)); do
    floors+=("$("$tmp/floor_ref" 500 100 3 | awk '/floor_ms_per_case/ { print $2 }')")
done
floor_ms=$(printf '%s\n' "${floors[@]}" | median)

measure api_sand_n500_c100.inp
n500=$med_new n500_base=$med_base n500_ratio=$med_ratio
awk -v t="$n500" -v f="$floor_ms" 'BEGIN {
    printf "API sand, 500 increments, 100 cases: %.3f s per run, %.3f ms per case\n", t, t * 10
    printf "minimal C solver:                           %.3f ms per case\n", f
    printf "engine / minimal solver per case:           %.2f (goal: at most 4)\n", t * 10 / f }'
[ -n "$base" ] && awk -v b="$n500_base" -v r="$n500_ratio" -v f="$floor_ms" 'BEGIN {
    printf "  base build: %.3f ms per case, %.2f x the minimal solver; base / this: %.2f\n", b * 10, b * 10 / f, r }'
echo

measure shaft_heavy_lrfd.inp
awk -v t="$med_new" 'BEGIN { printf "drilled shaft, LRFD, heavy: %.3f s per run\n", t }'
[ -n "$base" ] && awk -v b="$med_base" -v r="$med_ratio" 'BEGIN {
    printf "  base build: %.3f s per run; base / this: %.2f (goal: at least 2)\n", b, r }'
echo

measure api_sand_n100_c100.inp
awk -v a="$med_new" -v b="$n500" 'BEGIN {
    printf "scaling: 100 increments %.3f s, 500 increments %.3f s; ratio %.2f for 5 x the increments\n", a, b, b / a
    printf "         per increment and case: %.3f us (100) and %.3f us (500)\n", a / 100 / 100 * 1e6, b / 500 / 100 * 1e6 }'
