#!/usr/bin/python3
"""How much of a lost or reordered key the load test would see. It makes the same bursts as
load.py for a seed and, through the replay tool, drops each key in turn and swaps each pair of
neighbouring keys that do different things; a change counts as seen when the burst's display
then differs. Fails when less than MIN_SEEN percent of either is seen.

    load_reach.py REPLAY_TOOL [KEYS] [SEED] [MIN_SEEN]

What stays unseen is a key below the seven digits the display shows, or a key whose loss
leaves an operator disabled so that the next one is ignored, and the sum comes out the same."""
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import load  # noqa: E402  (the bursts the load test types)

# What each token does, so that swapping two keys that do the same (a main-row and a keypad
# digit, say) is not counted as a change.
MEANING = {token: str(d) for d, (_, token) in enumerate(load.MAIN_DIGITS)}
MEANING.update({token: str(d) for d, (_, token) in enumerate(load.KEYPAD_DIGITS)})
MEANING.update({token: "," for _, _, token in load.COMMAS})
MEANING.update({t: op for (_, _, t), op in zip(load.PLUS_MINUS + load.TIMES_DIVIDE, "+-+-*/*/")})
MEANING.update({token: "=" for _, _, token in load.EQUALS})
MEANING[load.BACKSPACE[2]] = "<"


def tokens(keys):
    out = []
    for _, shift, token in keys:
        out += (["k16+1"] if shift else []) + [token]
    return out


def main():
    tool = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    min_seen = float(sys.argv[4]) if len(sys.argv) > 4 else 99.0
    rng = random.Random(seed)
    bursts = []
    while sum(map(len, bursts)) < count:
        bursts.append(load.burst(rng, min(load.BURST, count - sum(map(len, bursts)))))

    # One replay line per variant of each burst, after the burst before it as typed. A burst
    # opens with a digit, which replaces the result shown, so what it shows at its end does not
    # depend on the bursts before the last one, whose "=" left the keys as they are after any
    # "=". (Replaying all of them for every line would take minutes.)
    lines, kinds = [], []
    before = ["k144"]
    copy = ["k17+2", "k45+2"]
    for b, keys in enumerate(bursts):
        lines.append(before + tokens(keys) + copy)
        kinds.append((b, "typed"))
        for i in range(len(keys)):
            lines.append(before + tokens(keys[:i] + keys[i + 1:]) + copy)
            kinds.append((b, "dropped"))
        for i in range(len(keys) - 1):
            if MEANING[keys[i][2]] == MEANING[keys[i + 1][2]]:
                continue
            swapped = keys[:i] + [keys[i + 1], keys[i]] + keys[i + 2:]
            lines.append(before + tokens(swapped) + copy)
            kinds.append((b, "swapped"))
        before = ["k144"] + tokens(keys) + copy
    r = subprocess.run([tool], input="".join(" ".join(l) + "\n" for l in lines).encode(),
                       capture_output=True, check=True)
    shown = [line.split("\t")[0] for line in r.stdout.decode().splitlines()]
    assert len(shown) == len(lines)

    typed = {b: s for (b, kind), s in zip(kinds, shown) if kind == "typed"}
    total = {"dropped": 0, "swapped": 0}
    seen = dict(total)
    for (b, kind), s in zip(kinds, shown):
        if kind != "typed":
            total[kind] += 1
            seen[kind] += s != typed[b]
    status = 0
    for kind in ("dropped", "swapped"):
        share = 100.0 * seen[kind] / total[kind]
        print(f"load reach: seed {seed}, {kind} {seen[kind]} of {total[kind]} keys seen "
              f"({share:.2f} %)")
        if share < min_seen:
            print(f"load reach: less than {min_seen} % of the {kind} keys seen")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
