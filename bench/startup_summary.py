"""Summarises the start-up benchmark's raw lines (name and six figures) as a Markdown table:
per program and figure the median with min and max, and the median's ratio to the reference
program's median."""
import statistics
import sys

FIGURES = ["first paint ms", "start-up CPU ms", "RSS kB", "private dirty kB", "shared libraries", "idle CPU %"]


def main():
    reference = sys.argv[1]
    runs = {}
    for line in sys.stdin:
        parts = line.split()
        if len(parts) != 1 + len(FIGURES):
            continue
        runs.setdefault(parts[0], []).append([float(v) for v in parts[1:]])
    medians = {name: [statistics.median(r[i] for r in rows) for i in range(len(FIGURES))]
               for name, rows in runs.items()}
    print("| program | runs | " + " | ".join(FIGURES) + " |")
    print("|---|---|" + "---|" * len(FIGURES))
    order = sorted(runs, key=lambda n: (n != reference, medians[n][0]))
    for name in order:
        rows = runs[name]
        cells = []
        for i in range(len(FIGURES)):
            values = [r[i] for r in rows]
            m = medians[name][i]
            ref = medians.get(reference, [0] * len(FIGURES))[i]
            ratio = f" ×{m / ref:.2f}" if ref else ""
            cells.append(f"{m:g} ({min(values):g}–{max(values):g}){ratio}")
        print(f"| {name} | {len(rows)} | " + " | ".join(cells) + " |")
    print(f"\nMedian (min–max); ×: the median's ratio to {reference}'s.")


main()
