#!/usr/bin/env bash
# Figures for the command line's profile actions against velkor-sim: the time to read a whole
# configuration, and to apply a profile that changes every settable field and confirm it by
# reading back, each with the simulator's output unpaced and paced at the device's 115200 baud.
# Each figure is the median (and the range) of RUNS runs of the whole program, its start included.
# Usage: profile_bench.sh VELKORTOOLS VELKOR_SIM [RUNS]
set -euo pipefail
tools=$1 sim=$2 runs=${3:-10}
dir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$dir"
}
trap cleanup EXIT

# Every settable field different from the simulator's factory state (41 commands).
cp "$(dirname "${BASH_SOURCE[0]}")/every-field.json" "$dir/changed.json"

# start_sim NAME ARGS...: a simulator linked at $dir/NAME, ready when its path is printed.
start_sim() {
    local name=$1
    shift
    rm -f "$dir/$name.out"
    "$sim" --link "$dir/$name" "$@" >"$dir/$name.out" 2>/dev/null &
    pids+=($!)
    sim_pid=$!
    for _ in $(seq 100); do [ -s "$dir/$name.out" ] && return; sleep 0.05; done
    echo "velkor-sim did not start" >&2
    exit 1
}

# measure LABEL: reads run times in ms from stdin, prints median, min and max.
measure() {
    sort -n | awk -v label="$1" '{ t[NR] = $1 } END {
        printf "%-44s median %6.0f ms   min %6.0f   max %6.0f   (%d runs)\n",
               label, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
}

ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

for pace in "" 115200; do
    args=(--seed 1)
    label="unpaced"
    [ -n "$pace" ] && args+=(--baud "$pace") && label="$pace baud"
    start_sim dev "${args[@]}"
    for _ in $(seq "$runs"); do
        t0=$(date +%s%N)
        "$tools" --port "$dir/dev" --read-config "$dir/read.json" 2>/dev/null || { echo "read failed" >&2; exit 1; }
        ms "$t0"
    done | measure "read a whole configuration, $label"
    kill "$sim_pid"; wait "$sim_pid" 2>/dev/null || true
    for i in $(seq "$runs"); do
        start_sim "fresh$i" "${args[@]}"
        t0=$(date +%s%N)
        "$tools" --port "$dir/fresh$i" --apply-config "$dir/changed.json" --yes >/dev/null 2>&1 ||
            { echo "apply failed" >&2; exit 1; }
        ms "$t0"
        kill "$sim_pid"; wait "$sim_pid" 2>/dev/null || true
    done | measure "apply 41 commands and confirm, $label"
done
