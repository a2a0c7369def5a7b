#!/usr/bin/env bash
# Runs the installed-style programs as a user over SSH would: no display, an environment holding
# only PATH. Checks that help and version answer there, that a missing display is one plain line,
# and that the manual pages describe exactly the options the programs take.
# Usage: cli_check.sh VELKORTOOLS VELKOR_SIM VERSION MANDIR
set -uo pipefail
tools=$1 sim=$2 version=$3 mandir=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME PROGRAM ARGS...: runs with only PATH (and what the caller put in extra_env) set; a
# program that opens its window instead of answering is ended after 20 seconds (status 124).
extra_env=()
run() {
    local name=$1
    shift
    timeout -k 5 20 env -i PATH="$PATH" "${extra_env[@]}" "$@" >"$out/$name.out" 2>"$out/$name.err"
    echo $? >"$out/$name.rc"
}

# Help and version, each way of asking, with no display.
for args in "--help" "-h"; do
    run help "$tools" $args
    [ "$(cat "$out/help.rc")" = 0 ] || fail "velkortools $args: exit $(cat "$out/help.rc")"
    head -n1 "$out/help.out" | grep -q '^Usage: ' || fail "velkortools $args: no usage line"
    grep -q -- '--version' "$out/help.out" || fail "velkortools $args: --version not listed"
    [ -s "$out/help.err" ] && fail "velkortools $args wrote to stderr: $(cat "$out/help.err")"
done
for args in "--version" "-v" "-platform xcb --version"; do
    run version "$tools" $args
    [ "$(cat "$out/version.rc")" = 0 ] || fail "velkortools $args: exit $(cat "$out/version.rc")"
    [ "$(cat "$out/version.out")" = "velkortools $version" ] ||
        fail "velkortools $args printed '$(cat "$out/version.out")'"
done

# Help and version load none of the window's libraries (widgets, charts, drawing, X).
for args in "--help" "--version"; do
    extra_env=(LD_DEBUG=libs)
    run loaded "$tools" $args
    extra_env=()
    grep -E 'calling init: .*lib(Qt6(Widgets|Gui|Charts|OpenGL)|X11|xcb|EGL|GL)' "$out/loaded.err" &&
        fail "velkortools $args loads a graphical library"
    grep -q 'calling init: .*libQt6Core' "$out/loaded.err" ||
        fail "velkortools $args: LD_DEBUG shows no library loaded: $(head -c 300 "$out/loaded.err")"
done

# Without the window's library beside it (nor in ../libexec/velkortools), the command line works
# all the same; the window is refused with one line naming the library.
mkdir -p "$out/alone/bin"
cp "$tools" "$out/alone/bin/velkortools"
run alone-version "$out/alone/bin/velkortools" --version
[ "$(cat "$out/alone-version.out")" = "velkortools $version" ] ||
    fail "without the window's library, --version printed '$(cat "$out/alone-version.out")'"
extra_env=(QT_QPA_PLATFORM=offscreen)
run alone-window "$out/alone/bin/velkortools"
extra_env=()
[ "$(cat "$out/alone-window.rc")" = 1 ] ||
    fail "without the window's library: exit $(cat "$out/alone-window.rc")"
grep -q "^velkortools: cannot load the window's library .*velkortools-window.so" "$out/alone-window.err" ||
    fail "without the window's library: $(cat "$out/alone-window.err")"

# No display: one plain line on stderr and status 1 (not Qt's abort, status 134), also when
# the display variables are present but empty.
for extra in "" "DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM="; do
    read -r -a extra_env <<<"$extra"
    run nodisplay "$tools"
    rc=$(cat "$out/nodisplay.rc")
    [ "$rc" = 1 ] || fail "no display [$extra]: exit $rc, stderr: $(cat "$out/nodisplay.err")"
    [ "$(wc -l <"$out/nodisplay.err")" = 1 ] ||
        fail "no display [$extra]: stderr is not one line: $(cat "$out/nodisplay.err")"
    grep -q '^velkortools: .*display' "$out/nodisplay.err" ||
        fail "no display [$extra]: stderr does not name the display: $(cat "$out/nodisplay.err")"
    [ -s "$out/nodisplay.out" ] && fail "no display [$extra]: wrote to stdout"
done
extra_env=()

# An option nobody knows is refused before any window opens.
extra_env=(QT_QPA_PLATFORM=offscreen)
run unknown "$tools" --no-such-option
extra_env=()
[ "$(cat "$out/unknown.rc")" = 1 ] || fail "unknown option: exit $(cat "$out/unknown.rc")"
grep -q "no-such-option" "$out/unknown.err" || fail "unknown option not named: $(cat "$out/unknown.err")"

# A port that cannot be opened: status 4 and its message in sentences on one line, a stop after
# the path before the reason.
extra_env=(QT_QPA_PLATFORM=offscreen)
run noport "$tools" --port /nonexistent/velkor --read-config "$out/p.json"
extra_env=()
[ "$(cat "$out/noport.rc")" = 4 ] || fail "missing port: exit $(cat "$out/noport.rc")"
grep -q 'Could not open device /nonexistent/velkor\. [A-Z]' "$out/noport.err" ||
    fail "missing port: no sentence after the path: $(cat "$out/noport.err")"
grep -q 'velkor [A-Z]' "$out/noport.err" && fail "missing port: sentences run together: $(cat "$out/noport.err")"

# Manual pages: the long options of each program's --help, and the ones the page describes in
# its option list (the tags after .TP), are the same.
help_options() { grep -E '^  +(-[[:alnum:]?], )?--' "$1" | grep -oE -- '--[a-z][a-z-]*' | sort -u; }
man_options() { awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$1" | grep -oE '\\-\\-[a-z][a-z\\-]*' |
    sed 's/\\//g' | sort -u; }
for program in velkortools velkor-sim; do
    binary=$tools
    [ "$program" = velkor-sim ] && binary=$sim
    run "$program-help" "$binary" --help
    page="$mandir/$program.1"
    [ -f "$page" ] || { fail "no manual page $page"; continue; }
    help_options "$out/$program-help.out" >"$out/$program.help"
    man_options "$page" >"$out/$program.man"
    [ -s "$out/$program.help" ] || fail "$program --help lists no options"
    diff -u --label "$program --help" --label "$page" "$out/$program.help" "$out/$program.man" ||
        fail "$program: the manual page and --help do not list the same options"
done

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "command line ok"
