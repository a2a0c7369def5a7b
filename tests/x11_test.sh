#!/usr/bin/env bash
# The real program against the real simulator under an X server with a window manager (openbox,
# when installed), driven by xdotool as a user would: keys and clicks through the window system, places taken from the program's own report
# of where its controls are (VELKOR_GEOMETRY_FILE). Checks the exact bytes the simulator received
# and what the window shows.
#
# x11_test.sh VELKORTOOLS VELKOR-SIM    (exit 77: a tool is missing, the test is skipped)
# With VELKOR_X11_SHOTS=DIR it also saves screenshots there.
set -euo pipefail
app=$1
sim=$2
source "$(dirname "${BASH_SOURCE[0]}")/xserver_common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xwindow_common.sh"
require_tools Xvfb xdotool xclip

# The X server, on a display of its own.
start_xvfb 1920x1080
start_openbox

# The simulator, with its own link.
start_sim "$sim"

start_app
shot start
[ "$(field ComBox 7)" = /dev/ttyACM0 ] || fail "first start: the port box shows '$(field ComBox 7)'"

# A profile prepared without a device: File > New Empty Profile by keys, the name set on General
# Settings by mouse, Ctrl+S into a file typed in the save dialog. Nothing reaches the simulator.
take_news
key alt+f
waitfor shows MenuItem1 || fail "Alt+F did not open the File menu"
key n  # New Empty Profile
waitfor shows ProfileBanner || fail "no banner for the new profile"
click "$(tab 'General Settings')"
click ZmienNazwe
waitfor shows QInputDialog || fail "no box for the device name"
type_text "Office pump"
key Return
waitfor text_is NameValue "Office pump" || fail "the name shows '$(field NameValue 7)'"
key ctrl+s
waitfor shows fileNameEdit || fail "no save dialog for the profile"
key ctrl+a
type_text "$tmp/office.json"
key Return
waitfor test -s "$tmp/office.json" || fail "the profile was not saved"
grep -q '"NAME": "Office pump"' "$tmp/office.json" || fail "the file lacks the name: $(cat "$tmp/office.json")"
shot profile-offline
expect_nothing "editing a profile"
key alt+f
waitfor shows MenuItem1 || fail "Alt+F did not open the File menu"
key l  # Close Profile
waitfor eval '! shows ProfileBanner' || fail "Close Profile left the banner"
click "$(tab 'Console')"

# The simulator's path typed into the port box, then Enter opens it.
connect_by_keys
take_news

# The command line: Return and keypad Enter send what was typed, byte for byte.
click ComboBox 20
type_text "vinset=12.5"
key Return
# A line that changes a setting is followed by the settings read that shows it.
expect_news 'vinset=12.5\rsetread\r\n'
type_text "vinset=1"  # a prefix of the line before: no completion
key KP_Enter
expect_news 'vinset=1\rsetread\r\n'
type_text "VERSION"
key Return
expect_news 'VERSION\r'
type_text "ver"
click SendBtn
expect_news 'ver\r'
text_is ComboBox "" || fail "the command line keeps '$(field ComboBox 7)'"

# The window resized to a small laptop's screen and to a large one: the command line and SEND
# stay inside it, and a command typed there goes out with Enter.
window_id() { xdotool search --onlyvisible --name '(^| — )VelkorTools$' | head -n1; }
inside_window() {
    local n=$1 wx wy ww wh
    wx=$(field FormProgram 2) wy=$(field FormProgram 3) ww=$(field FormProgram 4) wh=$(field FormProgram 5)
    [ "$(field "$n" 2)" -ge "$wx" ] && [ "$(field "$n" 3)" -ge "$wy" ] &&
        [ $(($(field "$n" 2) + $(field "$n" 4))) -le $((wx + ww)) ] &&
        [ $(($(field "$n" 3) + $(field "$n" 5))) -le $((wy + wh)) ]
}
for size in 1024x600 1920x1080; do
    xdotool windowsize --sync "$(window_id)" "${size%x*}" "${size#*x}" || true
    waitfor eval '[ "$(field FormProgram 4)x$(field FormProgram 5)" = "$size" ]' ||
        fail "the window is $(field FormProgram 4)x$(field FormProgram 5), not $size"
    sleep 0.3  # laid out again
    for n in ComboBox SendBtn Memo OpenComBtn Status; do
        inside_window "$n" || fail "$n is outside the window at $size"
    done
    shot "window-$size"
    click ComboBox 20
    type_text "name?"
    key Return
    expect_news 'name?\r'
done
xdotool windowsize --sync "$(window_id)" 952 676 || true
waitfor eval '[ "$(field FormProgram 4)" = 952 ]' || fail "the window did not return to 952x676"

# A history entry picked in the drop-down fills the line; Return sends it.
click ComboBox $(($(field ComboBox 4) - 8))
waitfor shows "ComboBox:row0" || fail "the history did not drop down"
shot history
click "ComboBox:row0"
waitfor text_is ComboBox "vinset=12.5" || fail "picking gave '$(field ComboBox 7)'"
expect_nothing "picking an entry"
key Return
expect_news 'vinset=12.5\rsetread\r\n'

# Up and Down recall the lines sent, as in a shell, and send nothing themselves.
type_text "ver"
key Return
expect_news 'ver\r'
key Up
waitfor text_is ComboBox "ver" || fail "Up gave '$(field ComboBox 7)'"
key Up
waitfor text_is ComboBox "vinset=12.5" || fail "a second Up gave '$(field ComboBox 7)'"
key Down Down
waitfor text_is ComboBox "" || fail "Down past the newest left '$(field ComboBox 7)'"
expect_nothing "Up and Down in the command line"

# The factory-reset question answered with Enter: nothing is sent.
click settingsreset
waitfor shows QMessageBox || fail "no question for the factory reset"
shot factory-reset
key Return
waitfor eval '! shows QMessageBox' || fail "the question stayed open"
expect_nothing "Enter on the factory-reset question"

# Events Config: the arrow keys in a list unlock its editor as a click does.
click "$(tab "Events Config")"
waitfor shows "ListBox2:row0" || fail "Events Config did not show"
sleep 0.5
[ "$(field MemoDesinpd 6)" = 0 ] || fail "the editor is open before any choice"
click "ListBox2:row0"
waitfor eval '[ "$(field MemoDesinpd 6)" = 1 ]' || fail "a click did not open the editor"
key Down
waitfor eval '[ "$(field BtDesinpd 6)" = 1 ]' || fail "Down left the editor locked"

# Number Settings: the row reached with Down is the one EdytujNumer copies.
click "$(tab "Number Settings")"
waitfor shows "ListBoxNumRead1:row1" || fail "the number list did not arrive"
click "ListBoxNumRead1:row0"
key Down
click EdytujNumer
want=$(field "ListBoxNumRead1:row1" 7)
waitfor text_is Edit1 "$want" || fail "Edit1 shows '$(field Edit1 7)', not row 2 '$want'"

# Ctrl+Tab and Ctrl+PgUp turn the pages from the command line, round the end; Control Panel's
# entry asks the device for its settings and readings.
click ComboBox 20
take_news
key ctrl+Tab
waitfor shows Panel3 || fail "Ctrl+Tab did not bring Console after Number Settings"
key ctrl+Tab
waitfor shows StringGrid1 || fail "Ctrl+Tab did not bring Control Panel after Console"
expect_news 'setread\r\ninpread\r\n'
key ctrl+Prior
waitfor shows Panel3 || fail "Ctrl+PgUp did not go back to Console"

# Control Panel with Auto Refresh: a selection dragged in the log survives new data and copies.
click "$(tab "Control Panel")"
click AutoRefresh 8
reads() { grep -c '^<< ' "$tmp/sim.log"; }
waitfor eval '[ "$(reads)" -ge 3 ]' || fail "Auto Refresh sent nothing"
sleep 1.2
x=$(field Memo 2) y=$(field Memo 3) h=$(field Memo 5)
xdotool mousemove --sync $((x + 6)) $((y + h / 3)) mousedown 1
xdotool mousemove --sync $((x + 150)) $((y + h / 3 + 5))
xdotool mousemove --sync $((x + 300)) $((y + h / 3 + 30)) mouseup 1
before=$(reads)
waitfor eval '[ "$(reads)" -ge $((before + 2)) ]' || fail "Auto Refresh stopped"  # two more refreshes
sleep 0.3  # their answers are shown
shot selection
key ctrl+c
sleep 0.2
first=$(xclip -o -selection clipboard 2>/dev/null || true)
[ -n "$first" ] || fail "nothing was copied from the log"
before=$(reads)
waitfor eval '[ "$(reads)" -ge $((before + 1)) ]' || fail "Auto Refresh stopped"
sleep 0.3
key ctrl+c
sleep 0.2
second=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$first" = "$second" ] || fail "the selection changed while data arrived: '$first' / '$second'"
# Ctrl+X in the readings grid cuts nothing and ends nothing: the link, the log and Auto
# Refresh go on.
click StringGrid1
key ctrl+x
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "Ctrl+X ended the program"
text_is Status "Status: connected" || fail "after Ctrl+X: $(field Status 7)"
before=$(reads)
waitfor eval '[ "$(reads)" -ge $((before + 1)) ]' || fail "Auto Refresh stopped after Ctrl+X"
click AutoRefresh 8

# File > Compare and Apply Profile, by mouse and keyboard: the file typed into the file dialog,
# the device read, read again before the question, the one differing field applied after Yes,
# and confirmed by the read-back.
printf '{"formatVersion": 1, "settings": {"NAME": "Pump 9", "CONFIRM": "0"}}\n' >"$tmp/pump.json"
take_news
click ComBox 20
key alt+f
waitfor shows MenuItem1 || fail "Alt+F did not open the File menu"
text_is ComBox "$link" || fail "Alt+F typed into the port box: '$(field ComBox 7)'"
shot file-menu
key c  # Compare and Apply Profile…
waitfor shows fileNameEdit || fail "no file dialog for the profile"
type_text "$tmp/pump.json"
key Return
waitfor shows CompareSummary || fail "the comparison did not show"
waitfor text_is CompareSummary "1 settable field(s) differ; 1 ticked to apply." ||
    fail "the comparison says '$(field CompareSummary 7)'"
expect_news 'setread\r\nnumread=1\r\n'
shot compare
click BtApplyProfile
waitfor shows QMessageBox || fail "no question before applying"
key alt+y
waitfor text_is CompareSummary \
    "Sent 1 of 1 command(s). Read back: 1 of 1 field(s) applied and confirmed." ||
    fail "after Apply the comparison says '$(field CompareSummary 7)'"
expect_news 'setread\r\nnumread=1\r\nname=Pump 9\r\nsetread\r\nnumread=1\r\n'
shot applied
key Escape
waitfor eval '! shows FormCompare' || fail "Escape left the comparison open"

# CLOSE, then Exit; a new start begins with the port that opened, the window's size and the
# pages' height it had.
click OpenComBtn
waitfor text_is Status "Status: disconnected" || fail "CLOSE did not disconnect"
xdotool windowsize --sync "$(window_id)" 1100 720 || true
waitfor eval '[ "$(field FormProgram 4)x$(field FormProgram 5)" = 1100x720 ]' ||
    fail "the window did not take 1100x720"
sleep 0.3
pages_height=$(awk -F'\t' '$1 == "PageControl" { print $5; exit }' "$tmp/geometry")
click Button2
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "Exit did not end the program"
wait "$app_pid" 2>/dev/null || true
start_app
text_is ComBox "$link" || fail "the next start shows '$(field ComBox 7)', not the port opened"
waitfor eval '[ "$(field FormProgram 4)x$(field FormProgram 5)" = 1100x720 ]' ||
    fail "the next start is $(field FormProgram 4)x$(field FormProgram 5), not 1100x720"
now_height=$(awk -F'\t' '$1 == "PageControl" { print $5; exit }' "$tmp/geometry")
[ "$now_height" = "$pages_height" ] || fail "the pages are $now_height high, not $pages_height"
shot restart

# By keys alone: the port opened with Enter, a setting changed on every page with Tab and Space
# (each followed by the settings read that shows it), one read back from the device, and no
# mouse on the way.
focused() { field Focus 7 | cut -d' ' -f1; }
# tab_to NAME: Tab until the focus is on the control named NAME.
tab_to() {
    local i before
    for i in $(seq 90); do
        [ "$(focused)" = "$1" ] && return 0
        before=$(field Focus 7)
        key Tab
        waitfor eval '[ "$(field Focus 7)" != "$before" ]' || fail "Tab left the focus on '$before'"
    done
    fail "Tab never reached $1 (the focus is on '$(field Focus 7)')"
}
# page_to MARK: Ctrl+PgDown until the page showing the control MARK is in front.
page_to() {
    local i
    for i in $(seq 7); do
        shows "$1" && return 0
        key ctrl+Next
        sleep 0.3
    done
    fail "Ctrl+PgDown never brought the page with $1"
}
tab_to ComBox
key Return
waitfor text_is Status "Status: connected" || fail "Enter in the port box did not connect"
page_to StringGrid1
sleep 0.5
take_news
tab_to CheckOUT
key space
expect_news 'on=0\r\ninpread\r\n'
page_to ListBox1
tab_to vinmonon
take_news
key space
expect_news 'vinmon=1\r\nsetread\r\n'
page_to EdURL
tab_to ZmienNazwe
take_news
key space
waitfor shows QInputDialog || fail "no box for the new name"
key ctrl+a
type_text "Pump7"
key Return
waitfor eval '! shows QInputDialog' || fail "the name box stayed open"
expect_news 'name=Pump7\r\nsetread\r\n'
# Read back: the page asks the device again on entry, and the box offers what it holds.
key ctrl+Next
sleep 0.3
key ctrl+Prior
waitfor eval 'received | grep -q "setread.*setread"' || true
sleep 0.5
tab_to ZmienNazwe
key space
waitfor shows QInputDialog || fail "no box for the name"
inputs=$(awk -F'\t' '$1 == "QInputDialog" { print $7 }' "$tmp/geometry")
echo "$inputs" | grep -qx Pump7 || fail "the name read back is not Pump7: '$inputs'"
key Escape
waitfor eval '! shows QInputDialog' || fail "Escape left the name box open"
page_to EdAPN
tab_to BtConfirm
take_news
key space
expect_news 'confirm=1\r\nsetread\r\n'
page_to ListBoxNumRead1
tab_to IloscNumerow
take_news
key space
waitfor shows QInputDialog || fail "no box for the count of numbers"
key ctrl+a
type_text "2"
key Return
expect_news 'acnumber=2\r\nsetread\r\n'
page_to Panel3
tab_to outs
take_news
key space
expect_news 'outs\r\n'
shot keyboard-only
echo "x11: all steps passed"
