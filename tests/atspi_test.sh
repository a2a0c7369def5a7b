#!/usr/bin/env bash
# The real program against the real simulator as a screen reader sees it: an X server, a D-Bus
# session and the AT-SPI bus, and tests/atspi_check.py reading the program's accessibility tree
# through pyatspi. The port box starts with the simulator's link, remembered in a configuration
# of this run.
#
# atspi_test.sh VELKORTOOLS VELKOR-SIM    (exit 77: a tool is missing, the test is skipped)
set -euo pipefail
app=$1
sim=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

skip() {
    echo "SKIP: $* (scripts/common.sh installs it)"
    exit 77
}
for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"
# pyatspi comes with Debian's own Python; another python3 first on PATH may not have it.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "pyatspi (python3-pyatspi) is not installed"

# A D-Bus session of our own: this script again inside dbus-run-session.
if [ -z "${VELKOR_ATSPI_SESSION:-}" ]; then
    VELKOR_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/xserver_common.sh"
fail() {
    echo "FAIL: $*"
    for log in app.out sim.log bus.log; do
        echo "--- $log:"
        cat "$tmp/$log" 2>/dev/null || true
    done
    exit 1
}

# The X server, on a display of its own.
start_xvfb 1280x1024

# The accessibility bus, found by the program and by pyatspi through the session bus.
"$launcher" --launch-immediately >"$tmp/bus.log" 2>&1 &
pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress | grep -q 'unix:'
}
waitfor bus_up || fail "the AT-SPI bus did not start"

# The simulator, with its own link, remembered as the last port opened.
link="$tmp/velkor-sim"
"$sim" --verbose --link "$link" >"$tmp/sim.out" 2>"$tmp/sim.log" &
pids+=($!)
waitfor test -e "$link" || fail "the simulator did not start"
mkdir -p "$tmp/config/velkortools"
printf '[ports]\nrecent=%s\n' "$link" >"$tmp/config/velkortools/velkortools.conf"

# A listener for the log's text events is known to the registry before the program starts, as a
# screen reader running on the desktop is: the program asks at start which events are listened
# for, and a listener that registers only later may not be told of in time.
"$python" -c 'import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object:text-changed:insert")
pyatspi.Registry.start()' >"$tmp/listener.log" 2>&1 &
pids+=($!)
sleep 1

# The program, with Qt's accessibility tree on even though no screen reader says it runs.
XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$app" >"$tmp/app.out" 2>&1 &
app_pid=$!
pids+=($app_pid)

"$python" "$here/atspi_check.py" --pid "$app_pid" --port "$link" || fail "the accessibility checks failed"
echo "atspi: all checks passed"
