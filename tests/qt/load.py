#!/usr/bin/python3
"""Types random keys into the real calculator window as fast as the X server takes them (XTEST,
no delay) and checks that none was lost or reordered: after every burst of 100 keys, the last
"=", the display, copied with Ctrl+Insert, must equal the replay tool's display for all the keys
typed so far (in the Swedish locale, as the tool runs).

    load.py REPLAY_TOOL [KEYS] [SEED]

The window must be open and focused on $DISPLAY. Prints the seed, the keys typed, the bursts and
the typing rate; a mismatch names the burst and the two displays."""
import ctypes
import random
import subprocess
import sys
import time

X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XFlush.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# X key codes (Linux input code + 8) of the keys typed, with the token by which the replay tool
# reads the same key-down: the Swedish layout's key at that place, or the keypad's key.
SHIFT, CTRL = 50, 37
NUM_LOCK, INSERT = 77, 118
MAIN_DIGITS = [(19, "k48")] + [(9 + d, f"k{48 + d}") for d in range(1, 10)]
KEYPAD_DIGITS = [(90, "k96"), (87, "k97"), (88, "k98"), (89, "k99"), (83, "k100"), (84, "k101"),
                 (85, "k102"), (79, "k103"), (80, "k104"), (81, "k105")]
# Keys as (X key code, Shift held, token).
COMMAS = [(59, False, "k188"), (60, False, "k190"), (91, False, "k110")]  # ",", "." and keypad
PLUS_MINUS = [(20, False, "k187"), (61, False, "k189"),  # "+" right of 0, "-" left of right Shift
              (86, False, "k107"), (82, False, "k109")]  # keypad
TIMES_DIVIDE = [(51, True, "k191+1"), (16, True, "k55+1"),  # Shift+"'": "*", Shift+7: "/"
                (63, False, "k106"), (106, False, "k111")]  # keypad
# "=": Shift+0, or Enter or keypad Enter, which click the focused key, "=" after a number.
EQUALS = [(19, True, "k48+1"), (36, False, "k13"), (104, False, "k13")]
BACKSPACE = (22, False, "k8")
BURST = 100


def number(rng, size, digits_from):
    digits = MAIN_DIGITS if rng.random() < 0.6 else KEYPAD_DIGITS
    keys = [(code, False, token) for code, token in rng.choices(digits_from(digits), k=size)]
    return keys


def nonzero(rng):
    return number(rng, 1, lambda d: d[1:])


def operand(rng):
    """The keys of one number, each of which shows in its value: it starts with a digit from
    1 to 9 (a leading zero would not), and with a comma, which is never its first or last key, it ends
    in a digit from 1 to 9 (a last zero after the comma would not). A correction, Backspace
    and a digit from 1 to 9, comes only after two keys, so that losing the first of them would
    show too (Backspace on an empty entry does nothing). The comma never comes first: it is
    disabled after an operator, and after "=" it would go onto the shown result, which the
    digit after it replaces."""
    digits = nonzero(rng) + number(rng, rng.randint(0, 3), lambda d: d)
    if len(digits) >= 2 and rng.random() < 0.3:
        digits.insert(rng.randint(1, len(digits) - 1), rng.choice(COMMAS))
        if digits[-1][2] in ("k48", "k96"):
            digits[-1:] = nonzero(rng)
    if len(digits) >= 2 and rng.random() < 0.15:
        digits += [BACKSPACE] + nonzero(rng)
    return digits


def burst(rng, size):
    """A stretch of typing that keeps its keys in view: a calculation of numbers chained by
    operators and ended by "=", so that the display then shows a result that depends on every
    key of it. Mostly "+" and "-" with numbers of one to four digits, now and then with a comma
    or a correction; now and then "*" or "/" with one digit from 1 to 9, which keeps the result
    in the range where seven significant digits show the effect of each key."""
    keys = []
    while True:
        if not keys:
            term = operand(rng)
        elif rng.random() < 0.08:
            term = [rng.choice(TIMES_DIVIDE)] + nonzero(rng)
        else:
            term = [rng.choice(PLUS_MINUS)] + operand(rng)
        if len(keys) + len(term) > size - 1:
            break
        keys += term
    # A last burst too short for a number of its own is a digit and "=", or a digit alone.
    if size < 2:
        return nonzero(rng)[:size]
    return (keys or nonzero(rng)) + [rng.choice(EQUALS)]


def clipboard():
    r = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                       timeout=10)
    return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None


def replay_display(tool, tokens):
    r = subprocess.run([tool], input=(" ".join(tokens) + "\n").encode(), capture_output=True,
                       check=True)
    return r.stdout.decode().rstrip("\n").split("\t")[0]


def main():
    tool = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 32)
    print(f"load: seed {seed}, {count} keys in bursts of up to {BURST}")
    rng = random.Random(seed)
    bursts = []
    while sum(map(len, bursts)) < count:
        bursts.append(burst(rng, min(BURST, count - sum(map(len, bursts)))))

    dpy = X11.XOpenDisplay(None)
    if not dpy:
        print("load: no X display")
        return 1

    def tap(code):
        XTST.XTestFakeKeyEvent(dpy, code, True, 0)
        XTST.XTestFakeKeyEvent(dpy, code, False, 0)

    # The keypad's digits need Num Lock.
    tap(NUM_LOCK)
    X11.XSync(dpy, 0)
    # Shift and Ctrl reach the window's key handler too, as key-downs of their own.
    typed = ["k144"]
    typing = 0.0
    for keys in bursts:
        t0 = time.monotonic()
        for code, shift, token in keys:
            if shift:
                XTST.XTestFakeKeyEvent(dpy, SHIFT, True, 0)
                typed.append("k16+1")
            tap(code)
            if shift:
                XTST.XTestFakeKeyEvent(dpy, SHIFT, False, 0)
            typed.append(token)
        # Ctrl+Insert copies the display once every key before it has been handled.
        XTST.XTestFakeKeyEvent(dpy, CTRL, True, 0)
        tap(INSERT)
        XTST.XTestFakeKeyEvent(dpy, CTRL, False, 0)
        typed += ["k17+2", "k45+2"]
        X11.XSync(dpy, 0)
        typing += time.monotonic() - t0
        # The copy comes once the window has handled every key before it: until then the
        # clipboard may still hold the display of the burst before.
        expected = replay_display(tool, typed)
        shown = None
        for _ in range(200):
            shown = clipboard()
            if shown == expected:
                break
            time.sleep(0.05)
        if shown != expected:
            print(f"load: after key {len(typed)} the window shows {shown!r}, "
                  f"the replay tool {expected!r}")
            print(f"load: the burst's keys (seed {seed} types them all again): "
                  + " ".join(typed[-(len(keys) + 2 + sum(k[1] for k in keys)):]))
            return 1
    rate = count / typing if typing > 0 else 0
    print(f"load: {count} keys typed ({len(typed)} key-downs with Shift, Ctrl, Ctrl+Insert and "
          f"Num Lock) in {len(bursts)} bursts, each burst's display as the replay tool's "
          f"(last {expected!r}); sending took {typing:.2f} s ({rate:.0f} keys/s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
