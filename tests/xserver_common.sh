# Shared by the tests that drive the real program under an X server: a folder and the child
# processes that go when the script ends, a wait for a condition, the X server with its window
# manager, and the simulator. Sourced.

# require_tools TOOL...: the test is skipped (exit 77) when one of them is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/common.sh installs it)"
            exit 77
        fi
    done
}

tmp=$(mktemp -d)
pids=()
# Whether process P is still a child of this script: a child that ended may have had its number
# given to another program meanwhile, which must not be killed.
is_child() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    set -- $stat
    [ "$2" = "$$" ]
}
cleanup() {
    local p
    for p in "${pids[@]}"; do is_child "$p" && kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

# Waits up to ~10 s for a command to succeed; a condition on values that change is given to
# eval in single quotes, so it is evaluated afresh each time.
waitfor() {
    local i
    for i in $(seq 200); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    return 1
}

# start_xvfb WIDTHxHEIGHT: an X server on a display of its own, exported as DISPLAY. The caller's
# fail() reports a server that does not start.
start_xvfb() {
    exec 3>"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    waitfor test -s "$tmp/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$tmp/display")"
}

# start_openbox: the window manager, as on a desktop, when it is installed.
start_openbox() {
    if command -v openbox >/dev/null; then
        openbox --config-file /dev/null >"$tmp/openbox.log" 2>&1 &
        pids+=($!)
        sleep 0.5
    fi
}

# start_sim VELKOR-SIM: the simulator on a link of its own, $link, tracing what it reads to
# $tmp/sim.log; without --noise it says nothing unasked.
start_sim() {
    link="$tmp/velkor-sim"
    "$1" --verbose --link "$link" >"$tmp/sim.out" 2>"$tmp/sim.log" &
    pids+=($!)
    waitfor test -e "$link" || fail "the simulator did not start"
}
