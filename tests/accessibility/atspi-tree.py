#!/usr/bin/python3
"""Lists a running Zivra's accessible tree over AT-SPI, then types two sums and logs what a
screen reader is told: focus moves, text and property changes, and notifications that
appear, with the names of their objects.

    atspi-tree.py [--check]

--check fails (exit 1) when a key, display or window lacks its Swedish name or role, when a
display is editable, when a key press moves the focus more than once, when a new display
text ("Error" included) raises no text event on the named display, or when a key press does not
end in the notification a listener needs after its focus move: the operator's name, "rensat"
for clearing, the strip's calculation with its result, or the reason for an error."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "zivra"


def find_app(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    return None


def states(obj):
    s = obj.getState()
    names = []
    for state, text in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_EDITABLE, "editable"),
                        (pyatspi.STATE_READ_ONLY, "read-only"),
                        (pyatspi.STATE_SENSITIVE, "sensitive")):
        if s.contains(state):
            names.append(text)
    return names


def walk(obj, depth, rows):
    text = ""
    try:
        ti = obj.queryText()
        text = ti.getText(0, -1)
    except NotImplementedError:
        pass
    rows.append((depth, obj.getRoleName(), obj.name, obj.description, states(obj), text))
    for child in obj:
        if child is not None:
            walk(child, depth + 1, rows)


def walk_all(app):
    rows = []
    for window in app:
        walk(window, 0, rows)
    return rows


def dump(app):
    rows = []
    for window in app:
        walk(window, 0, rows)
    for depth, role, name, description, st, text in rows:
        extra = f"  description={description!r}" if description else ""
        if text:
            extra += f"  text={text!r}"
        print(f"{'  ' * depth}{role}: {name!r}{extra}  [{', '.join(st)}]")
    return rows


class Log:
    def __init__(self):
        self.events = []

    def __call__(self, event):
        src = event.source
        try:
            name, role = src.name, src.getRoleName()
        except Exception:  # an object gone meanwhile
            name, role = "?", "?"
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        # What appears: a notification is spoken as it appears; other objects are left out.
        if event.type.startswith("object:state-changed:showing") and (
                event.detail1 != 1 or role != "notification"):
            return
        self.events.append((event.type, role, name, event.any_data))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def press(log, keys):
    """Presses each key (xdotool key names); returns the events that each press raised."""
    out = []
    for key in keys:
        start = len(log.events)
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        pump(0.4)
        out.append((key, log.events[start:]))
    return out


def spoken(events):
    """What a screen reader is given for one key press, in order."""
    words = []
    for kind, role, name, data in events:
        if kind.startswith("object:state-changed:focused"):
            words.append(f"focus: {name} ({role})")
        elif kind.startswith("object:text-changed:insert"):
            words.append(f"{name}: inserted {data!r}")
        elif kind.startswith("object:text-changed:delete"):
            words.append(f"{name}: deleted {data!r}")
        elif kind.startswith("object:property-change:"):
            # The new name or description; pyatspi hands some as the object itself.
            value = data if isinstance(data, (str, int, float)) else name
            words.append(f"{name} ({role}): {kind.rsplit(':', 1)[1]} {value!r}")
        elif kind.startswith("object:announcement"):
            words.append(f"announcement: {data!r}")
        elif kind.startswith("object:state-changed:showing"):
            words.append(f"notification: {name!r}")
    return words


def main():
    check = "--check" in sys.argv
    app = find_app()
    if app is None:
        print("no application named zivra on the accessibility bus")
        return 1
    print("== accessible tree")
    rows = dump(app)
    failures = []

    def by_name(name):
        return [r for r in rows if r[2] == name]

    if not any(r[0] == 0 and r[1] == "frame" for r in rows):
        failures.append("the main window is not a frame")
    # A frame is a top-level window to a screen reader: none inside the window.
    for depth, role, name, *_ in rows:
        if depth > 0 and role == "frame":
            failures.append(f"a frame inside the window: {name!r}")
    keys = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "decimalkomma", "plus", "minus",
            "gånger", "delat med", "lika med", "rensa", "radera sista tecknet"]
    for name in keys:
        if not [r for r in by_name(name) if r[1] == "push button"]:
            failures.append(f"no push button named {name!r}")
    for name in ("Resultat", "Pågående beräkning"):
        found = [r for r in by_name(name) if r[1] == "text"]
        if not found:
            failures.append(f"no display named {name!r}")
        elif "editable" in found[0][4] or "read-only" not in found[0][4]:
            failures.append(f"{name!r} is not read-only text: {found[0][4]}")

    # No window manager on the display: the keyboard goes to the calculator by hand.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zivra$", "windowfocus", "--sync"],
                   check=True, timeout=20)
    log = Log()
    pyatspi.Registry.registerEventListener(log, "object:state-changed:focused",
                                           "object:text-changed", "object:property-change",
                                           "object:announcement", "object:state-changed:showing")
    # The window taking the keyboard raises a focus event of its own, which a loaded machine may
    # deliver late: it is let in and dropped before the first key, so that it is not counted as
    # a focus move of that key.
    pump(1.0)
    log.events.clear()
    notifications = {}
    for title, keys in (("12 + 3 =", ["1", "2", "KP_Add", "3", "shift+0"]),
                        ("1 / 0 =", ["Delete", "1", "KP_Divide", "0", "shift+0"])):
        print(f"== {title}")
        for key, events in press(log, keys):
            words = spoken(events)
            print(f"  {key}: " + ("; ".join(words) if words else "(nothing)"))
            focus_moves = [w for w in words if w.startswith("focus:")]
            if len(focus_moves) > 1:
                failures.append(f"{title}, {key}: the focus moved {len(focus_moves)} times")
            # The result is told after the focus move, which would otherwise cut it off.
            notified = [i for i, w in enumerate(words) if w.startswith("notification:")]
            moved = [i for i, w in enumerate(words) if w.startswith("focus:")]
            if notified and moved and notified[-1] < moved[-1]:
                failures.append(f"{title}, {key}: the notification came before the focus move")
            notifications[(title, key)] = [w for w in words if w.startswith("notification:")]
        display = [r for r in walk_all(app) if r[2] == "Resultat" and r[1] == "text"]
        print(f"  display now: {display[0][5] if display else '?'!r}")
    texts = [e for e in log.events if e[0].startswith("object:text-changed:insert")]
    for wanted in ("15", "Error"):
        if not any(e[2] == "Resultat" and e[3] == wanted for e in texts):
            failures.append(f"no text event for {wanted!r} on the display")
    for (title, key, wanted) in (("12 + 3 =", "2", "12"), ("12 + 3 =", "KP_Add", "plus"),
                                 ("12 + 3 =", "shift+0", "12+3=15"),
                                 ("1 / 0 =", "Delete", "rensat"),
                                 ("1 / 0 =", "KP_Divide", "delat med"),
                                 ("1 / 0 =", "shift+0", "Felaktig beräkning")):
        told = notifications.get((title, key))
        if told != [f"notification: {wanted!r}"]:
            failures.append(f"{title}, {key}: notified {told}, not {wanted!r}")
    for f in failures:
        print("FAIL:", f)
    return 1 if check and failures else 0


if __name__ == "__main__":
    sys.exit(main())
