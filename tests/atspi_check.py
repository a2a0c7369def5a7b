#!/usr/bin/env python3
"""The running program as a screen reader sees it, through AT-SPI (pyatspi). Run by
atspi_test.sh, which starts the X server, the buses, the simulator and the program.

Checks that every button, edit and box of every page (and of the top bar and the command bar)
has a name a screen reader can say, that the hidden Scheduler page is offered nowhere, and that
after connecting and sending a command the console log's text ends with the device's answer, and
its text-changed events told of it.

    atspi_check.py --pid PID --port LINK
Exits 0 when all checks pass, 1 with a message for each one that did not."""
import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

TIMEOUT = 20.0
# What the simulator answers to "version".
VERSION_ANSWER = "Velkor GSM IO HW 3.1 FW 2.07 (simulator)"

OPERATED = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PUSH_BUTTON_MENU,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB,
}
EDITS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT}
# Their children are rows and cells, not controls of their own.
CONTAINERS_OF_ITEMS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                       pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE}

failures = []
inserted = []  # (position, text) of each text insertion the log announced


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def pump(seconds):
    """Lets events arrive for `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait(produce, timeout=TIMEOUT):
    """The first true value `produce()` gives within `timeout` seconds, else None."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = produce()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return None
        pump(0.05)


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(acc):
    """Everything shown from `acc` down, rows and cells left out."""
    if not showing(acc):
        return
    yield acc
    if acc.getRole() in CONTAINERS_OF_ITEMS:
        return
    for child in children(acc):
        yield from walk(child)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def combo_value(acc):
    """What a combo box shows: the text of its edit, or (not editable) its selected entry."""
    for child in children(acc):
        if child.getRole() in EDITS:
            return text_of(child).strip()
    return (acc.name or "").strip()


def spoken_name(acc):
    """The name a screen reader says: the control's own, or that of the label that labels it.
    A combo box's name on Linux is the value it shows (Qt names it through its label), and a
    value is no name."""
    name = (acc.name or "").strip()
    if acc.getRole() == pyatspi.ROLE_COMBO_BOX and name == combo_value(acc):
        name = ""
    if not name:
        for relation in acc.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                name = (relation.getTarget(i).name or "").strip()
                if name:
                    return name
    return name


def describe(acc):
    path = []
    node = acc
    while node is not None and len(path) < 4:
        path.insert(0, "%s '%s'" % (node.getRoleName(), node.name or ""))
        node = node.parent
    return " / ".join(path)


def press(acc):
    """Does the control's press action, as a screen reader's user does."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "activate", "toggle"):
            return action.doAction(i)
    raise AssertionError("no press action on " + describe(acc))


def find(root, role, name):
    for acc in walk(root):
        if acc.getRole() == role and (acc.name or "").strip() == name:
            return acc
    return None


received = []  # (source, position, text) of every text insertion, sorted out later


def on_event(event):
    # The source's name is asked for later: asking for it inside the handler may fail while the
    # program is busy sending, and the event would be lost.
    if event.type.startswith("object:text-changed:insert") and event.source is not None:
        received.append((event.source, event.detail1, str(event.any_data)))


def log_insertions(log):
    """The insertions received so far whose source is the log."""
    found = []
    for source, at, text in received:
        try:
            if source == log or source.name == "Console log":
                found.append((at, text))
        except GLib.Error:
            pass
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--port", required=True)
    args = parser.parse_args()
    pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert")

    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for app in children(desktop):
            if app.get_process_id() == args.pid:
                return app
        return None

    app = wait(application)
    if not check(app is not None, "the program did not show on the AT-SPI bus"):
        return
    # Every question goes to the program: nothing read from a cache that might be old.
    app.set_cache_mask(Atspi.Cache.NONE)
    frame = wait(lambda: next((c for c in children(app)
                               if c.getRole() == pyatspi.ROLE_FRAME and showing(c)), None))
    if not check(frame is not None, "the program's window did not show"):
        return

    # The port box starts with the remembered link, and is named after its label.
    port_box = wait(lambda: next((a for a in walk(frame) if a.getRole() == pyatspi.ROLE_COMBO_BOX
                                  and combo_value(a) == args.port), None))
    if check(port_box is not None, "no port box showing " + args.port):
        check(spoken_name(port_box) == "Enter COM port number:",
              "the port box is named '%s'" % spoken_name(port_box))

    # Connect with OPEN, pressed through its action.
    open_button = wait(lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "OPEN/CLOSE COM port"))
    if not check(open_button is not None, "no OPEN/CLOSE COM port button"):
        return
    press(open_button)
    connected = wait(lambda: find(frame, pyatspi.ROLE_LABEL, "Status: connected"))
    if not check(connected is not None, "OPEN did not connect"):
        return

    # The pages, each brought to the front by its tab's action.
    tab_list = wait(lambda: next((a for a in walk(frame)
                                  if a.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None))
    if not check(tab_list is not None, "no page tab list"):
        return
    tabs = [t for t in children(tab_list) if t.getRole() == pyatspi.ROLE_PAGE_TAB]
    offered = [t.name for t in tabs if showing(t)]
    check(offered == ["Control Panel", "Events Config", "General Settings", "GSM Settings",
                      "Number Settings", "Console"],
          "the tabs offered are %s" % offered)
    check("Scheduler" not in offered, "the hidden Scheduler page's tab is reported shown")
    unnamed = []
    names = set()
    scheduler_shown = False
    for tab in [t for t in tabs if showing(t)]:
        press(tab)
        if not check(wait(lambda: (tab_list.name or "") == tab.name, 5),
                     "pressing the tab '%s' did not bring its page" % tab.name):
            continue
        pump(0.3)
        for acc in walk(frame):
            if acc.getRole() == pyatspi.ROLE_PAGE_TAB and (acc.name or "") == "Scheduler":
                scheduler_shown = True
            if acc.getRole() not in OPERATED:
                continue
            name = spoken_name(acc)
            if name:
                names.add(name)
            elif describe(acc) not in unnamed:
                unnamed.append(describe(acc))
    check(not scheduler_shown, "a Scheduler tab is shown with a page in front")
    check(not unnamed, "controls without a name: " + "; ".join(unnamed))
    for name in ("Enter COM port number:", "OPEN/CLOSE COM port", "Command line", "SEND",
                 "Console log", "Readings", "Auto Refresh", "HttpUrl:", "APN:",
                 "Telephone numbers"):
        check(name in names, "no control named '%s' was found" % name)
    print("named controls found: %d" % len(names), flush=True)

    # A command typed into the command line and sent with SEND; the log ends with the answer.
    log = find(frame, pyatspi.ROLE_TEXT, "Console log")
    line = find(frame, pyatspi.ROLE_TEXT, "Command line")
    send = find(frame, pyatspi.ROLE_PUSH_BUTTON, "SEND")
    if not check(log and line and send, "no log, command line or SEND button"):
        return
    check(not log.getState().contains(pyatspi.STATE_EDITABLE), "the log is editable")
    check(log.getState().contains(pyatspi.STATE_MULTI_LINE), "the log is not multi-line")
    line.queryEditableText().setTextContents("version")
    if not check(wait(lambda: text_of(line) == "version", 5), "the command line took no text"):
        return
    pump(0.5)  # the pages' reads have been answered
    before = log.queryText().characterCount
    del received[:]
    press(send)

    def answered():
        text = text_of(log)
        return text.rstrip("\n").endswith(VERSION_ANSWER) and text
    text = wait(answered)
    if not check(text, "the log does not end with '%s': ...'%s'"
                 % (VERSION_ANSWER, text_of(log)[-200:])):
        return
    count = log.queryText().characterCount
    check(count == len(text), "the log says %d characters, its text has %d" % (count, len(text)))
    last, start, end = log.queryText().getTextAtOffset(count - 2, pyatspi.TEXT_BOUNDARY_LINE_START)
    check(last.rstrip("\n") == VERSION_ANSWER, "the last line read is '%s'" % last)
    check(text[start:end] == last, "the last line's offsets %d..%d do not hold it" % (start, end))

    # The insertions the log announced add up to what arrived since the command went out.
    wait(lambda: sum(len(t) for _, t in log_insertions(log)) >= count - before, 5)
    inserted[:] = log_insertions(log)
    print("text insertions received: %d, from the log: %d" % (len(received), len(inserted)),
          flush=True)
    position = before
    for at, piece in inserted:
        check(at == position, "an insertion at %d, expected at %d" % (at, position))
        position = at + len(piece)
    check("".join(t for _, t in inserted) == text[before:],
          "the insertions announced '%s', the log grew by '%s'"
          % ("".join(t for _, t in inserted), text[before:]))
    print("log: %d characters, last line '%s', %d insertion event(s)"
          % (count, last.rstrip("\n"), len(inserted)), flush=True)


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # an AT-SPI call that failed is a failed check
        failures.append(repr(error))
        print("FAIL: %r" % (error,), flush=True)
    sys.exit(1 if failures else 0)
