#!/usr/bin/env bash
# The figures a user meets, through an X server with a window manager as on a desktop (Xvfb and
# openbox): a key or click to the command on the line (velkor-keys-bench), and the real program's
# start to its painted window (velkor-start-bench). Prints the figures against their targets; it
# never fails on a figure.
#
# x11_bench.sh BUILD-DIR [--short]     --short: fewer rounds and starts (a CI run)
set -euo pipefail
build=$1
short=${2:-}
for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "x11_bench: $tool is not installed (scripts/common.sh installs it); skipped"
        exit 0
    fi
done
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xserver_common.sh"
fail() {
    echo "x11_bench: $*" >&2
    exit 1
}

mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
start_xvfb 1920x1080
start_openbox

if [ "$short" = --short ]; then
    "$build/bench/velkor-keys-bench" --runs 40
    echo
    "$build/bench/velkor-start-bench" --runs 5 "$build/velkortools"
else
    "$build/bench/velkor-keys-bench"
    echo
    "$build/bench/velkor-start-bench" "$build/velkortools"
fi
