# Shared by the tests that drive the real program's window under an X server (after
# xserver_common.sh): what the simulator received, the program started with its report of where
# its controls are (VELKOR_GEOMETRY_FILE), and the controls found, clicked and typed into by
# name. $app is the program. Sourced.

fail() {
    echo "FAIL: $*"
    echo "--- simulator received:"; received
    echo "--- program output:"; cat "$tmp/app.out" 2>/dev/null || true
    shot failure
    exit 1
}
shot() {
    if [ -n "${VELKOR_X11_SHOTS:-}" ] && command -v import >/dev/null; then
        mkdir -p "$VELKOR_X11_SHOTS"
        import -window root "$VELKOR_X11_SHOTS/$1.png" || true
    fi
}

# Everything the simulator read, escaped as its trace writes it, in one string.
received() { sed -n 's/^<< //p' "$tmp/sim.log" | tr -d '\n'; }
mark=0
# NEWS: what arrived since the last call.
take_news() {
    local all
    all=$(received)
    NEWS=${all:$mark}
    mark=${#all}
}
expect_news() {
    local want=$1
    local target=$((mark + ${#want}))
    waitfor eval '[ "$(received | wc -c)" -ge $target ]' || true
    sleep 0.2  # nothing more may follow
    take_news
    [ "$NEWS" = "$want" ] || fail "the simulator received '$NEWS', expected '$want'"
}
expect_nothing() {
    sleep 0.3
    take_news
    [ -z "$NEWS" ] || fail "$1 sent '$NEWS'"
}

export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" VELKOR_GEOMETRY_FILE="$tmp/geometry" QT_QPA_PLATFORM=xcb
start_app() {
    rm -f "$tmp/geometry"
    "$app" >"$tmp/app.out" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    waitfor grep -q "^ComBox	" "$tmp/geometry" || fail "the window did not show"
}

# field NAME N: field N (2 x, 3 y, 4 w, 5 h, 6 enabled, 7 text) of the control's line.
field() { awk -F'\t' -v n="$1" -v f="$2" '$1 == n { print $f; exit }' "$tmp/geometry"; }
shows() { grep -q "^$1	" "$tmp/geometry"; }
text_is() { [ "$(field "$1" 7)" = "$2" ]; }
# click NAME [DX]: the middle of the control's height, DX from its left (default: its middle).
click() {
    waitfor shows "$1" || fail "$1 is not on the screen"
    local x y w h
    x=$(field "$1" 2) y=$(field "$1" 3) w=$(field "$1" 4) h=$(field "$1" 5)
    xdotool mousemove --sync $((x + ${2:-$((w / 2))})) $((y + h / 2)) click 1
}
# The report name of the page tab titled TEXT.
tab() { awk -F'\t' -v t="$1" '$1 ~ /^PageControl:tab/ && $7 == t { print $1; exit }' "$tmp/geometry"; }
key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 15 "$1"; }

# connect_by_keys: the simulator's path ($link) typed into the port box, then Enter opens it.
connect_by_keys() {
    click ComBox 20
    key ctrl+a
    type_text "$link"
    waitfor text_is ComBox "$link" || fail "the port box shows '$(field ComBox 7)'"
    key Return
    waitfor text_is Status "Status: connected" || fail "Enter did not connect: $(field Status 7)"
}
