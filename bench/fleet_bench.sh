#!/usr/bin/env bash
# Figures for --fleet against velkor-sim at the device's 115200 baud: one apply that changes every
# settable field (41 commands, confirmed by reading back) on a local pseudo-terminal and the same
# through ser2net (rfc2217://), and a fleet of 8 such devices, 4 of them behind ser2net, with the
# default 4 at once and with all 8 at once, against 8 times one device's time.
# Each single figure is the median (and the range) of RUNS runs of the whole program, its start
# included; each fleet figure one run. It prints a table; it never fails on a figure.
# Usage: fleet_bench.sh VELKORTOOLS VELKOR_SIM [RUNS]
set -euo pipefail
tools=$1 sim=$2 runs=${3:-5}
ser2net=$(command -v ser2net || echo /usr/sbin/ser2net)
[ -x "$ser2net" ] || { echo "ser2net (version 4) is not installed" >&2; exit 1; }
dir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$dir"
}
trap cleanup EXIT

# The profile of tests/support/simprocess.h: every settable field differs from the factory state.
cp "$(dirname "${BASH_SOURCE[0]}")/every-field.json" "$dir/changed.json"

# start_sim NAME: a simulator at 115200 baud linked at $dir/NAME; its pseudo-terminal in $sim_tty.
start_sim() {
    local name=$1
    rm -f "$dir/$name.out"
    "$sim" --link "$dir/$name" --baud 115200 >"$dir/$name.out" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 200); do [ -s "$dir/$name.out" ] && break; sleep 0.05; done
    [ -s "$dir/$name.out" ] || { echo "velkor-sim did not start" >&2; exit 1; }
    sim_tty=$(head -n1 "$dir/$name.out")
}

# A TCP port on 127.0.0.1 nobody listens on (as the kernel's table shows).
free_port() {
    local port
    while :; do
        port=$((20000 + RANDOM % 30000))
        grep -qi ":$(printf '%04X' "$port") .* 0A " /proc/net/tcp || { echo "$port"; return; }
    done
}

listening() { grep -qi "0100007F:$(printf '%04X' "$1") 00000000:0000 0A" /proc/net/tcp; }

# serve NAME PORT TTY...: one ser2net with a telnet (RFC 2217) connection per pair, waited for.
serve() {
    local name=$1 yaml="$dir/$1.yaml"
    shift
    : >"$yaml"
    local ports=() n=0
    while [ $# -gt 0 ]; do
        printf 'connection: &c%d\n  accepter: "telnet(rfc2217),tcp,127.0.0.1,%d"\n  connector: "serialdev,%s,9600n81,local"\n' \
            "$n" "$1" "$2" >>"$yaml"
        ports+=("$1")
        n=$((n + 1))
        shift 2
    done
    "$ser2net" -n -d -u -c "$yaml" -P "$dir/$name.pid" >"$dir/$name.log" 2>&1 &
    pids+=($!)
    serve_pid=$!
    for port in "${ports[@]}"; do
        for _ in $(seq 200); do listening "$port" && break; sleep 0.05; done
        listening "$port" || { echo "ser2net did not listen on $port" >&2; exit 1; }
    done
}

measure() {
    sort -n | awk -v label="$1" '{ t[NR] = $1 } END {
        printf "%-52s median %6.0f ms   min %6.0f   max %6.0f   (%d runs)\n",
               label, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
}

now() { date +%s%N; }
ms() { echo $(( ($(now) - $1) / 1000000 )); }

apply() {
    "$tools" --port "$1" --apply-config "$dir/changed.json" --yes --audit "$dir/audit.jsonl" \
        >/dev/null 2>&1 || { echo "apply to $1 failed" >&2; exit 1; }
}

# One device, fresh each run: local, then through ser2net.
for i in $(seq "$runs"); do
    start_sim "local$i"
    t0=$(now)
    apply "$dir/local$i"
    ms "$t0"
    kill "${pids[-1]}"
done >"$dir/local.ms"
measure "one apply, local pseudo-terminal" <"$dir/local.ms"
for i in $(seq "$runs"); do
    start_sim "remote$i"
    port=$(free_port)
    serve "ser2net$i" "$port" "$sim_tty"
    t0=$(now)
    apply "rfc2217://127.0.0.1:$port"
    ms "$t0"
    kill "$serve_pid" "${pids[-2]}"
done >"$dir/remote.ms"
measure "one apply through ser2net (rfc2217://)" <"$dir/remote.ms"

median() { sort -n "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
one=$(median "$dir/local.ms")
# The same 8 devices one after another: 4 local and 4 through ser2net.
serial=$((4 * one + 4 * $(median "$dir/remote.ms")))
for jobs in 4 8; do
    : >"$dir/fleet.txt"
    remote=()
    for i in 1 2 3 4; do
        start_sim "fleet$jobs-local$i"
        echo "$dir/fleet$jobs-local$i" >>"$dir/fleet.txt"
    done
    for i in 1 2 3 4; do
        start_sim "fleet$jobs-remote$i"
        port=$(free_port)
        while printf '%s\n' "${remote[@]}" | grep -qx "$port"; do port=$(free_port); done
        remote+=("$port" "$sim_tty")
        echo "rfc2217://127.0.0.1:$port" >>"$dir/fleet.txt"
    done
    serve "fleet$jobs-ser2net" "${remote[@]}"
    t0=$(now)
    status=0
    "$tools" --fleet "$dir/fleet.txt" --apply-config "$dir/changed.json" --yes --jobs "$jobs" \
        --audit "$dir/audit.jsonl" >"$dir/fleet$jobs.out" 2>/dev/null || status=$?
    took=$(ms "$t0")
    [ "$status" = 0 ] || { echo "fleet failed ($status):" >&2; cat "$dir/fleet$jobs.out" >&2; exit 1; }
    printf '%-52s %6d ms   (8 x one local apply %d ms: %.1fx; one after another %d ms: %.1fx)\n' \
        "fleet of 8 (4 through ser2net), --jobs $jobs" "$took" $((8 * one)) \
        "$(awk -v a=$((8 * one)) -v b="$took" 'BEGIN { print a / b }')" "$serial" \
        "$(awk -v a="$serial" -v b="$took" 'BEGIN { print a / b }')"
done
echo "audit log: $(wc -l <"$dir/audit.jsonl") entries; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
