#!/usr/bin/env bash
# How quiet the real program is when there is little to do. Under Xvfb (with openbox when it is
# installed) the window is connected to velkor-sim on a pseudo-terminal, the simulator saying
# nothing unasked, and the program's CPU time (utime + stime of /proc/PID/stat, as % of one core)
# and wake-ups (voluntary context switches of all its threads, per second) are measured:
#   (a) connected and idle                                   target: under 0.2 % of a core
#       and the same with the text caret blinking in the command line (the desktop's setting,
#       shown for what it costs)
#   (b) Auto Refresh on (a readings request every second)
#       and the trend window open                            target: under 2 % of a core
# with the load average of the machine at the start and the end of each. It prints the figures
# against their targets and never fails on a figure.
#
# idle_bench.sh VELKORTOOLS VELKOR-SIM [--idle SECONDS] [--refresh SECONDS] [--baseline OTHER]
#   --idle      length of (a), default 60
#   --refresh   length of (b), default 600
#   --baseline  another build of velkortools measured the same way after the first, to compare
#
# The controls are clicked through the window system (xdotool). Their places come from a first
# start of the program with VELKOR_GEOMETRY_FILE, which is then closed: the measured start runs
# without that report, at the same window place and size, so the figures are the program's own.
set -euo pipefail
app=$1
sim=$2
shift 2
idle_s=60 refresh_s=600 baseline=
while [ $# -gt 0 ]; do
    case $1 in
        --idle) idle_s=$2; shift 2 ;;
        --refresh) refresh_s=$2; shift 2 ;;
        --baseline) baseline=$2; shift 2 ;;
        *) echo "idle_bench.sh: unknown option $1" >&2; exit 1 ;;
    esac
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "idle_bench.sh: $tool is not installed" >&2; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../tests/xserver_common.sh"
fail() {
    echo "idle_bench.sh: $*" >&2
    exit 1
}

start_xvfb 1920x1080
start_openbox

# The simulator, traced so that its requests can be counted; without --noise it says nothing
# unasked.
start_sim "$sim"
requests() { grep -c '^<< ' "$tmp/sim.log" || true; }

# A configuration folder of its own that remembers the simulator's port.
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/velkortools"
printf '[ports]\nrecent=%s\n' "$link" >"$XDG_CONFIG_HOME/velkortools/velkortools.conf"
cp "$XDG_CONFIG_HOME/velkortools/velkortools.conf" "$tmp/config.start"

geometry="$tmp/geometry"
field() { awk -F'\t' -v n="$1" -v f="$2" '$1 == n { print $f; exit }' "$geometry"; }
window_id() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1; }
shows_window() { [ -n "$(window_id "$1" "$2")" ]; }
window_at() {
    xdotool getwindowgeometry --shell "$(window_id "$1" '^VelkorTools$')" 2>/dev/null |
        grep -v '^WINDOW=' | tr '\n' ' '
}
placed_at() { [ "$(window_at "$1")" = "$2" ]; }
# place PID [WHERE]: waits for the main window to be shown and placed by the window manager, at
# the same place in every start (WHERE: what window_at said of the first). The window is not moved
# from outside: the program would learn its new place only from the window manager's notice.
place() {
    waitfor shows_window "$1" '^VelkorTools$' || fail "the window did not show"
    sleep 1
    if [ -n "${2:-}" ]; then
        waitfor placed_at "$1" "$2" || fail "the window is at $(window_at "$1"), not at $2"
    fi
}

# The controls' places, from a start with the report.
VELKOR_GEOMETRY_FILE="$geometry" "$app" >"$tmp/probe.out" 2>&1 &
probe=$!
pids+=($probe)
waitfor grep -q "^ComBox	" "$geometry" || fail "the window did not show"
place "$probe"
where=$(window_at "$probe")
[ "$(field ComBox 7)" = "$link" ] || fail "the port box shows '$(field ComBox 7)', not $link"
declare -A at
# at NAME: where to click the control (8 pixels in from its left, half-way down).
learn() {
    waitfor grep -q "^$1	" "$geometry" || fail "$1 is not on the screen"
    at[$1]="$(($(field "$1" 2) + 8)) $(($(field "$1" 3) + $(field "$1" 5) / 2))"
}
click() { xdotool mousemove --sync ${at[$1]} click 1; }
learn OpenComBtn
learn ComboBox
panel=$(awk -F'\t' '$1 ~ /^PageControl:tab/ && $7 == "Control Panel" { print $1; exit }' "$geometry")
[ -n "$panel" ] || fail "the Control Panel tab is not on the screen"
learn "$panel"
click "$panel"  # before connecting, the page's question comes up over it: left unanswered
learn AutoRefresh
learn BtTrends
kill "$probe"
wait "$probe" 2>/dev/null || true

holds_pty() { ls -l "/proc/$1/fd" 2>/dev/null | grep -q /dev/pts/; }
asked_since() { [ "$(requests)" -gt "$1" ]; }
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# threads PID: "TID SWITCHES" for each thread, its voluntary context switches so far.
threads() {
    local t
    for t in /proc/"$1"/task/*; do
        awk -v t="${t##*/}" '/^voluntary_ctxt_switches/ { print t, $2 }' "$t/status" 2>/dev/null || true
    done
}
# wakeups BEFORE AFTER: the switches between two snapshots, thread by thread (a thread that came
# meanwhile counts from 0; one that ended meanwhile, as an idle pool thread does, is left out).
wakeups() {
    awk 'NR == FNR { was[$1] = $2; next } { n += $2 - ($1 in was ? was[$1] : 0) } END { print n + 0 }' \
        <(echo "$1") <(echo "$2")
}
hz=$(getconf CLK_TCK)

# measure PID SECONDS LABEL TARGET%: prints one line of figures.
measure() {
    local pid=$1 seconds=$2 label=$3 target=$4
    local load0 t0 c0 w0 r0 load1 t1 c1 w1 r1
    load0=$(loadavg) r0=$(requests)
    t0=$(date +%s.%N) c0=$(cpu_ticks "$pid") w0=$(threads "$pid")
    sleep "$seconds"
    t1=$(date +%s.%N) c1=$(cpu_ticks "$pid") w1=$(threads "$pid")
    load1=$(loadavg) r1=$(requests)
    awk -v l="$label" -v s="$seconds" -v t0="$t0" -v t1="$t1" -v c="$((c1 - c0))" -v hz="$hz" \
        -v w="$(wakeups "$w0" "$w1")" -v r="$((r1 - r0))" -v target="$target" -v a="$load0" -v b="$load1" \
        'BEGIN {
            wall = t1 - t0; cpu = 100 * c / hz / wall
            printf "  %-34s %6.0f s  CPU %6.3f %% of a core (target < %s %%: %s)  %7.1f wake-ups/s  %5.2f requests/s  load %s -> %s\n",
                l, wall, cpu, target, (cpu < target ? "met" : "NOT met"), w / wall, r / wall, a, b
        }'
}

# run BINARY TITLE: one start measured through both phases.
run() {
    local bin=$1 title=$2 pid
    cp "$tmp/config.start" "$XDG_CONFIG_HOME/velkortools/velkortools.conf"
    "$bin" >"$tmp/app.out" 2>&1 &
    pid=$!
    pids+=($pid)
    place "$pid" "$where"
    click OpenComBtn
    waitfor holds_pty "$pid" || fail "$title: the program did not open the simulator's port"
    sleep 1
    click "$panel"
    sleep 3  # what opening sets off is over
    echo "$title ($bin):"
    measure "$pid" "$idle_s" "(a) connected, idle" 0.2
    click ComboBox
    sleep 1
    measure "$pid" "$idle_s" "    the caret in the command line" 0.2
    click AutoRefresh
    local before
    before=$(requests)
    waitfor asked_since "$before" || fail "$title: Auto Refresh asked nothing"
    click BtTrends
    waitfor shows_window "$pid" '^Trends' || fail "$title: the trend window did not open"
    sleep 2
    measure "$pid" "$refresh_s" "(b) Auto Refresh, trend window" 2
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

echo "Idle cost of the program (Xvfb, velkor-sim on a pseudo-terminal; $(nproc) cores)"
run "$app" "this build"
if [ -n "$baseline" ]; then
    run "$baseline" "baseline"
fi
