#!/usr/bin/python3
"""What grabwell's windows show, read through the accessibility bus (AT-SPI), as a screen reader
reads it: the texts of labels and lists, the hints, and whether a control is showing.

  a11y.py ready SECONDS                       exit 0 once grabwell is on the accessibility bus
  a11y.py wait SECONDS WINDOW NAME [HINT]     exit 0 once a showing control of a showing window
                                              whose title contains WINDOW is named NAME (with the
                                              hint HINT when given); a NAME starting with ~ only
                                              needs to be contained in the control's name
  a11y.py gone SECONDS WINDOW NAME [HINT]     exit 0 once no such control is showing
  a11y.py text WINDOW                         print the names of the window's showing controls
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP = "grabwell"


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a is not None and a.get_name() == APP:
            return a
    return None


def showing(obj):
    try:
        return obj.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return False


def controls(obj, depth=0):
    """The showing controls under obj, depth first."""
    if depth > 12:
        return
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from controls(child, depth + 1)


def windows(title):
    a = app()
    if a is None:
        return []
    return [w for w in (a.get_child_at_index(i) for i in range(a.get_child_count()))
            if w is not None and showing(w) and title in (w.get_name() or "")]


def matches(obj, name, hint):
    text = obj.get_name() or ""
    named = name[1:] in text if name.startswith("~") else text == name
    return named and (hint is None or (obj.get_description() or "") == hint)


def found(title, name, hint):
    try:
        return any(matches(c, name, hint) for w in windows(title) for c in controls(w))
    except gi.repository.GLib.Error:
        return False


def poll(seconds, condition):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return 0
        time.sleep(0.1)
    return 1


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "ready":
        sys.exit(poll(float(args[0]), lambda: app() is not None))
    elif cmd in ("wait", "gone"):
        seconds, title, name = float(args[0]), args[1], args[2]
        hint = args[3] if len(args) > 3 else None
        want = cmd == "wait"
        sys.exit(poll(seconds, lambda: found(title, name, hint) == want))
    elif cmd == "text":
        for w in windows(args[0]):
            for c in controls(w):
                print(repr(c.get_name()), repr(c.get_description()))
    else:
        sys.exit(__doc__)
