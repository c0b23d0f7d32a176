#!/usr/bin/env bash
# Byte-for-byte comparison of the engine's outputs between two builds.
#
# Runs every test input (tests/**/fixtures/*, examples/*.txt, bench/inputs/*.inp
# and the bench inputs in $QUIRN_BENCH_DIR, default ../shared/bench beside the project) through a
# command-line host, once in point and once in comma decimal mode, each run in
# a fresh process in its own directory, and keeps the report, plot and
# run-message files (and any other file the run writes) with the host's status
# line. Only the lines that carry the wall clock differ between two runs of
# the same build: the report's "Date: ... Time: ..." line and the two run-time
# lines of the run messages; they are masked, and so is the scratch directory
# in the report's path line.
#
#   bench/compare_outputs.sh record  DIR HOST   keep the outputs of HOST in DIR
#   bench/compare_outputs.sh compare DIR HOST   run HOST and compare with DIR
#   bench/compare_outputs.sh HOST_A HOST_B      record A, compare B (temporary DIR)
#
# HOST is the "quirn" executable of a build (build-dir/quirn). Exit status 0
# when every output is identical, 1 when any differs, 2 on bad usage.
# QUIRN_JOBS sets the number of runs at a time (default 3).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
bench_dir=${QUIRN_BENCH_DIR:-$(cd "$(dirname "$0")/../.." && pwd)/shared/bench}
jobs=${QUIRN_JOBS:-3}

usage() { sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

# The list of inputs, one path a line, in a fixed order.
list_inputs() {
    {
        find "$root/tests" -path '*/fixtures/*' -type f
        find "$root/examples" -maxdepth 1 -type f -name '*.txt'
        find "$root/bench/inputs" -maxdepth 1 -type f -name '*.inp'
        if [ -d "$bench_dir" ]; then find "$bench_dir" -maxdepth 1 -type f -name '*.inp'; fi
    } | LC_ALL=C sort
}

# Runs one input in one decimal mode: run_one HOST OUTDIR SCRATCH INPUT MODE
run_one() {
    local host=$1 out=$2 scratch=$3 input=$4 mode=$5
    local key
    key=$(printf '%s' "${input#"$root"/}" | tr '/' '_')
    local dir="$scratch/$key.$mode"
    rm -rf "$dir" && mkdir -p "$dir"
    cp "$input" "$dir/in.inp"
    local flag=""
    [ "$mode" = comma ] && flag=--comma
    local status
    status=$(cd "$dir" && timeout 300 "$host" $flag in.inp 2>"$dir/stderr.txt"; echo "exit $?")
    printf '%s\n' "$status" >"$dir/status.txt"
    rm -f "$dir/in.inp" "$dir/NAMES.DAT"
    mkdir -p "$out/$key.$mode"
    local f
    for f in "$dir"/*; do
        [ -f "$f" ] || continue
        # Mask the wall clock and the run directory.
        sed -e 's#/tmp/quirn_compare_[A-Za-z0-9]\{6\}/#@SCRATCH@/#g' \
            -e 's/^\( *Date:  \).*$/\1@DATE-AND-TIME@/' \
            -e 's/^\(Runtime in moment-curvature computations = \).*$/\1@SECONDS@/' \
            -e 's/^\(Total runtime for analysis *= \).*$/\1@SECONDS@/' \
            "$f" >"$out/$key.$mode/$(basename "$f")"
    done
    rm -rf "$dir"
}
export -f run_one
export root

run_all() {
    local host=$1 out=$2
    [ -x "$host" ] || { echo "not an executable: $host" >&2; exit 2; }
    host=$(cd "$(dirname "$host")" && pwd)/$(basename "$host")
    rm -rf "$out" && mkdir -p "$out"
    local scratch
    scratch=$(mktemp -d /tmp/quirn_compare_XXXXXX)
    list_inputs | while read -r input; do
        printf '%s\0%s\0' "$input" point
        printf '%s\0%s\0' "$input" comma
    done | xargs -0 -n 2 -P "$jobs" bash -c 'run_one "$0" "$1" "$2" "$3" "$4"' "$host" "$out" "$scratch"
    rm -rf "$scratch"
    echo "$(list_inputs | wc -l) inputs x 2 decimal modes: $(find "$out" -type f | wc -l) files kept in $out"
}

compare_dirs() {
    local a=$1 b=$2
    if diff -r -q "$a" "$b" >/dev/null; then
        echo "IDENTICAL: every output file is byte-for-byte the same ($(find "$a" -type f | wc -l) files)"
        return 0
    fi
    echo "DIFFERENT:"
    diff -r -q "$a" "$b" | head -50
    return 1
}

case "${1:-}" in
record)
    [ $# -eq 3 ] || usage
    run_all "$3" "$2"
    ;;
compare)
    [ $# -eq 3 ] || usage
    [ -d "$2" ] || { echo "no recorded outputs in $2" >&2; exit 2; }
    new=$(mktemp -d /tmp/quirn_compare_new_XXXXXX)
    run_all "$3" "$new"
    rc=0
    compare_dirs "$2" "$new" || rc=1
    [ $rc -eq 0 ] && rm -rf "$new" || echo "outputs of the new build kept in $new"
    exit $rc
    ;;
""|-h|--help)
    usage
    ;;
*)
    [ $# -eq 2 ] || usage
    ref=$(mktemp -d /tmp/quirn_compare_ref_XXXXXX)
    run_all "$1" "$ref"
    new=$(mktemp -d /tmp/quirn_compare_new_XXXXXX)
    run_all "$2" "$new"
    rc=0
    compare_dirs "$ref" "$new" || rc=1
    if [ $rc -eq 0 ]; then rm -rf "$ref" "$new"; else echo "outputs kept in $ref and $new"; fi
    exit $rc
    ;;
esac
