#!/usr/bin/env bash
# Speed figures of the engine, as medians of several whole-process runs:
#  - peak memory and minor page faults of a run of the smallest example and
#    of an input that fails on its first line (/usr/bin/time);
#  - time per load case of the nonlinear API-sand problem (24 in pipe, 500
#    increments, 100 load cases, plot file written) against the minimal C
#    solver of the same problem (compiled here into a temporary directory);
#  - wall time of the heavy drilled-shaft LRFD run, also against the minimal
#    solver's 100 cases;
#  - the 100-increment against the 500-increment run (linear scaling: the
#    cost per increment stays about the same).
#
#   bench/speed.sh HOST [BASE_HOST]
#
# HOST is the "quirn" executable of a Release build; with BASE_HOST (an older
# build) the runs of the two alternate and the ratios BASE/HOST are printed.
# QUIRN_BENCH_DIR holds the inputs and floor_ref.c (default ../shared/bench beside the project);
# QUIRN_REPS the repetitions (default 7). The engine's time per case is its
# whole run (start-up, echo, report and plot file) divided by the cases; the
# minimal solver runs beside it in every repetition and the ratios to it are
# medians of the pairs.
set -euo pipefail

bench_dir=${QUIRN_BENCH_DIR:-$(cd "$(dirname "$0")/../.." && pwd)/shared/bench}
reps=${QUIRN_REPS:-7}
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
abs() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
host=$(abs "$1")
base=""
[ $# -eq 2 ] && base=$(abs "$2")

tmp=$(mktemp -d /tmp/quirn_speed_XXXXXX)
trap 'rm -rf "$tmp"' EXIT
for f in api_sand_n100_c100.inp api_sand_n500_c100.inp shaft_heavy_lrfd.inp; do
    cp "$bench_dir/$f" "$tmp/"
done
small_example=pipe_in_soft_clay_uscs.txt
cp "$(dirname "$0")/../examples/$small_example" "$tmp/"
printf 'NOT AN INPUT FILE\n' >"$tmp/first_line_fails.txt"

# Wall seconds of one run of HOST on INPUT in the temporary directory.
run_time() {
    local h=$1 input=$2 t0 t1
    t0=$(date +%s%N)
    (cd "$tmp" && "$h" "$input" >/dev/null)
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 ))" | awk '{ printf "%.6f\n", $1 / 1e6 }'
}
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One run of the minimal solver: its best time per load case in ms.
floor_run() { "$tmp/floor_ref" 500 100 3 | awk '/floor_ms_per_case/ { print $2 }'; }

# Medians of HOST (and BASE) on INPUT; sets med_new, med_base and med_ratio,
# and med_floor (ms per case of the minimal solver) and med_vs_floor (the
# run against the minimal solver's 100 cases): the minimal solver runs in
# every repetition, beside the engine, and the ratio is taken pair by pair,
# so that the load of a shared machine weighs on both alike.
measure() {
    local input=$1 k new=() old=() ratios=() floors=() vs_floor=()
    run_time "$host" "$input" >/dev/null                        # warm-up
    [ -n "$base" ] && run_time "$base" "$input" >/dev/null
    for ((k = 0; k < reps; ++k)); do
        local a b f
        a=$(run_time "$host" "$input")
        new+=("$a")
        f=$(floor_run)
        floors+=("$f")
        vs_floor+=("$(awk -v t="$a" -v f="$f" 'BEGIN { printf "%.4f", t * 1000 / (f * 100) }')")
        if [ -n "$base" ]; then
            b=$(run_time "$base" "$input")
            old+=("$b")
            ratios+=("$(awk -v x="$b" -v y="$a" 'BEGIN { printf "%.4f", x / y }')")
        fi
    done
    med_new=$(printf '%s\n' "${new[@]}" | median)
    med_floor=$(printf '%s\n' "${floors[@]}" | median)
    med_vs_floor=$(printf '%s\n' "${vs_floor[@]}" | median)
    med_base="" med_ratio=""
    if [ -n "$base" ]; then
        med_base=$(printf '%s\n' "${old[@]}" | median)
        med_ratio=$(printf '%s\n' "${ratios[@]}" | median)
    fi
}

echo "machine: $(nproc) processors, $(uname -sr); $reps repetitions, medians"
echo

# Peak memory (KB) and minor page faults of one run of HOST on INPUT.
run_memory() {
    (cd "$tmp" && { /usr/bin/time -f '%M %R' "$1" "$2" >/dev/null 2>time.txt || true; } && tail -n 1 time.txt)
}
# Medians of peak memory and minor page faults of HOST on INPUT, printed with LABEL.
memory_line() {
    local h=$1 input=$2 label=$3 k kb=() faults=() m
    for ((k = 0; k < reps; ++k)); do
        m=$(run_memory "$h" "$input")
        kb+=("${m% *}")
        faults+=("${m#* }")
    done
    awk -v l="$label" -v k="$(printf '%s\n' "${kb[@]}" | median)" -v f="$(printf '%s\n' "${faults[@]}" | median)" \
        'BEGIN { printf "%s %.1f MB peak memory, %d minor page faults\n", l, k / 1024, f }'
}
if [ -x /usr/bin/time ]; then
    memory_line "$host" "$small_example" "smallest example:           "
    [ -n "$base" ] && memory_line "$base" "$small_example" "  base build:               "
    echo "  (goal: at most 10 MB and 2000 page faults)"
    memory_line "$host" first_line_fails.txt "input failing on line 1:   "
    [ -n "$base" ] && memory_line "$base" first_line_fails.txt "  base build:               "
    echo
fi

gcc -O2 -o "$tmp/floor_ref" "$bench_dir/floor_ref.c" -lm

measure api_sand_n500_c100.inp
n500=$med_new
awk -v t="$n500" -v f="$med_floor" -v r="$med_vs_floor" 'BEGIN {
    printf "API sand, 500 increments, 100 cases: %.3f s per run, %.3f ms per case\n", t, t * 10
    printf "minimal C solver:                           %.3f ms per case\n", f
    printf "engine / minimal solver per case:           %.2f (goal: at most 4)\n", r }'
[ -n "$base" ] && awk -v b="$med_base" -v r="$med_ratio" -v f="$med_floor" 'BEGIN {
    printf "  base build: %.3f ms per case, %.2f x the minimal solver; base / this: %.2f\n", b * 10, b * 10 / f, r }'
echo

measure shaft_heavy_lrfd.inp
awk -v t="$med_new" -v r="$med_vs_floor" 'BEGIN {
    printf "drilled shaft, LRFD, heavy: %.3f s per run\n", t
    printf "  against the minimal solver'"'"'s 100 cases: %.2f (goal: at most 10)\n", r }'
[ -n "$base" ] && awk -v b="$med_base" -v r="$med_ratio" 'BEGIN {
    printf "  base build: %.3f s per run; base / this: %.2f (goal: at least 2)\n", b, r }'
echo

measure api_sand_n100_c100.inp
awk -v a="$med_new" -v b="$n500" 'BEGIN {
    printf "scaling: 100 increments %.3f s, 500 increments %.3f s; ratio %.2f for 5 x the increments\n", a, b, b / a
    printf "         per increment and case: %.3f us (100) and %.3f us (500)\n", a / 100 / 100 * 1e6, b / 500 / 100 * 1e6 }'
