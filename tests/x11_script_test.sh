#!/usr/bin/env bash
# Scripts from the window under an X server, driven by xdotool as a user would: Tools > Run
# Script… by keys, the script and its arguments typed in the dialogs; a script that renames the
# device and the page that shows the name; a script stopped with Escape, after which the console
# still reaches the device.
#
# x11_script_test.sh VELKORTOOLS VELKOR-SIM    (exit 77: a tool is missing, the test is skipped)
set -euo pipefail
app=$1
sim=$2
source "$(dirname "${BASH_SOURCE[0]}")/xserver_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xwindow_common.sh"
require_tools Xvfb xdotool

start_xvfb 1280x900
start_openbox
start_sim "$sim"
start_app

# The simulator's path typed into the port box, Enter connects.
connect_by_keys

# run_script PATH ARGUMENTS: Tools > Run Script…, the path in the file dialog, the arguments in
# the box after it; waits until the status bar says the script runs.
run_script() {
    key alt+t
    waitfor shows MenuTools || fail "Alt+T did not open the Tools menu"
    key r  # Run Script…
    waitfor shows fileNameEdit || fail "no file dialog for the script"
    key ctrl+a
    type_text "$1"
    key Return
    waitfor shows QInputDialog || fail "no box for the script's arguments"
    key ctrl+a
    [ -n "$2" ] && type_text "$2"
    key Return
    waitfor shows ScriptStatus || fail "the status bar does not show the script running"
}

# A script that renames the device: the command goes out, and the General Settings page shows
# the name the device holds now.
cat >"$tmp/rename.lua" <<'LUA'
print("renaming to " .. arg[1])
assert(set("NAME", arg[1]))
sleep(1500)
LUA
take_news
run_script "$tmp/rename.lua" '"Pump 12"'
field ScriptStatus 7 | grep -q '^Script rename.lua running, 0:0' ||
    fail "the status bar says '$(field ScriptStatus 7)'"
waitfor eval 'received | grep -qF "name=Pump 12\\r\\n"' || fail "the name was not sent"
waitfor eval '! shows ScriptStatus' || fail "the script did not end"
click "$(tab 'General Settings')"
waitfor text_is NameValue "Pump 12" || fail "the page shows the name '$(field NameValue 7)'"
shot script-renamed

# A script that waits without end, stopped with Escape; the console reaches the device after it.
cat >"$tmp/wait.lua" <<'LUA'
print("waiting")
while true do expect("never") end
LUA
run_script "$tmp/wait.lua" ""
key Escape
waitfor eval '! shows ScriptStatus' || fail "Escape did not stop the script"
click "$(tab 'Console')"
click ComboBox 20
take_news
type_text "version"
key Return
expect_news 'version\r'
echo "x11 scripts: all steps passed"
