#!/usr/bin/env bash
# The real program's first start under an X server with a window manager (openbox), on screens
# of several sizes and scales: without a maximise, the whole window (read with xwininfo, frame
# included), its command line, SEND and status bar lie inside the screen. The controls' places
# come from the program's own report (VELKOR_GEOMETRY_FILE), in its logical pixels, QT_SCALE_FACTOR
# of them to a screen pixel.
#
# x11_window_test.sh VELKORTOOLS    (exit 77: a tool is missing, the test is skipped)
# With VELKOR_X11_SHOTS=DIR it also saves a screenshot of each screen there.
set -euo pipefail
app=$1
source "$(dirname "${BASH_SOURCE[0]}")/xserver_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xwindow_common.sh"
require_tools Xvfb xdotool xwininfo xprop openbox
: >"$tmp/sim.log"  # no simulator: nothing is received

# value NAME: the number after "NAME:" in xwininfo's answer in $info.
value() { awk -v n="$1:" '$0 ~ n { print $NF; exit }' <<<"$info"; }

# first_start SCREEN SCALE: a first start (nothing remembered) on an X server of that size.
first_start() {
    local screen=$1 scale=$2 sw=${1%x*} sh=${1#*x}
    start_xvfb "$screen"
    start_openbox
    rm -rf "$tmp/config"
    export QT_SCALE_FACTOR=$scale
    start_app
    local id
    waitfor eval 'xdotool search --onlyvisible --name "^VelkorTools$"' ||
        fail "no window on $screen"
    id=$(xdotool search --onlyvisible --name '^VelkorTools$' | head -n1)
    sleep 0.5  # framed and placed by the window manager
    # The window's own area (xwininfo), and round it the frame the window manager drew.
    info=$(xwininfo -id "$id")
    local x y w h
    x=$(value "Absolute upper-left X") y=$(value "Absolute upper-left Y")
    w=$(value "Width") h=$(value "Height")
    local frame
    frame=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    if [ -n "$frame" ]; then
        IFS=, read -r left right top bottom <<<"$frame"
        x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
    fi
    echo "$screen at scale $scale: window ${w}x${h} at $x,$y (frame ${frame:-none})"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
        fail "the window (${w}x${h} at $x,$y) is not inside the $screen screen"
    local n cx cy cw ch
    for n in ComboBox SendBtn StatusBar1 OpenComBtn; do
        waitfor shows "$n" || fail "$n is not shown on $screen"
        cx=$(awk "BEGIN { print int($(field "$n" 2) * $scale) }")
        cy=$(awk "BEGIN { print int($(field "$n" 3) * $scale) }")
        cw=$(awk "BEGIN { print int($(field "$n" 4) * $scale) }")
        ch=$(awk "BEGIN { print int($(field "$n" 5) * $scale) }")
        [ "$cx" -ge "$x" ] && [ "$cy" -ge "$y" ] && [ $((cx + cw)) -le $((x + w)) ] &&
            [ $((cy + ch)) -le $((y + h)) ] && [ $((cy + ch)) -le "$sh" ] &&
            [ $((cx + cw)) -le "$sw" ] ||
            fail "$n (${cw}x${ch} at $cx,$cy) is not inside the window or the $screen screen"
    done
    shot "first-start-$screen-scale$scale"
    if [ "$screen" = 1024x600 ]; then
        # F1: the manual, shipped inside the program, in a window that fits the screen too.
        xdotool windowactivate --sync "$id" 2>/dev/null || true
        key F1
        waitfor text_is HelpText "VelkorTools Manual" ||
            fail "F1 showed no manual: $(field HelpText 7)"
        waitfor eval 'xdotool search --onlyvisible --name "^VelkorTools Manual"' ||
            fail "no manual window"
        local help
        help=$(xdotool search --onlyvisible --name '^VelkorTools Manual' | head -n1)
        info=$(xwininfo -id "$help")
        [ $(($(value "Absolute upper-left Y") + $(value "Height"))) -le "$sh" ] ||
            fail "the manual's window is taller than the $screen screen"
    fi
    xdotool windowclose "$id" 2>/dev/null || xdotool key --window "$id" ctrl+q
    for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    # The X server and the window manager of this screen go; the next screen has its own.
    local p
    for p in "${pids[@]}"; do is_child "$p" && kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    pids=()
}

first_start 1024x600 1
first_start 1366x768 1
first_start 1920x1080 2
first_start 2560x1440 2
echo "x11 window: all screens passed"
