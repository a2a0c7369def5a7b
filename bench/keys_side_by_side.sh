#!/usr/bin/env bash
# A key to the wire, side by side in one X session (Xvfb and openbox): the program's Enter and
# click on SEND (velkor-keys-bench), then other serial terminals' Return measured the same way
# (velkor-terminals-bench: gtkterm through XTest, picocom on a terminal of its own). A terminal
# that is not installed is skipped (Debian: apt-get install gtkterm picocom xdotool). Prints the
# figures; it never fails on a figure. gtkterm keeps a pseudo-terminal open only with the help
# velkor-terminals-bench gives it (a preloaded shim for TIOCMGET, and, run as root, a
# /sys/dev/char entry for its port in a mount namespace of its own); it prints which it used.
#
# keys_side_by_side.sh BUILD-DIR [--short]     --short: 40 rounds a case
set -euo pipefail
build=$1
runs=200
[ "${2:-}" = --short ] && runs=40
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "keys_side_by_side: $tool is not installed (scripts/common.sh installs it); skipped"
        exit 0
    fi
done
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xserver_common.sh"
fail() {
    echo "keys_side_by_side: $*" >&2
    exit 1
}

mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
start_xvfb 1920x1080
start_openbox

echo "keys side by side: $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, $(uname -r)," \
    "load average $(cut -d" " -f1-3 /proc/loadavg)"
"$build/bench/velkor-keys-bench" --runs "$runs"
echo
"$build/bench/velkor-terminals-bench" --runs "$runs"
echo "keys side by side: load average at the end: $(cut -d" " -f1-3 /proc/loadavg)"
