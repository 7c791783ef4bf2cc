#!/usr/bin/env python3
"""The tables of bench/capture-latency: medians of its raw figures, side by side per screen size.

usage: capture_latency_table.py RESULTS PAUSE_MS [BASELINE_PAUSE_MS]
RESULTS holds one figure a line: SIZE ROW FIGURE VALUE (milliseconds, or kB for memory). Rows whose
name ends in "@baseline" are the baseline build's, measured in the same run; they are shown beside
this build's with the ratio baseline / this build.
"""
import statistics
import sys
from collections import defaultdict

ROWS = [  # (row, label, figure, grabwell?)
    ("grabwell-GIF", "grabwell GIF save (default), key -> file", "key-file", True),
    ("grabwell-JPG", "grabwell JPG save, key -> file", "key-file", True),
    ("grabwell-BMP", "grabwell BMP save, key -> file", "key-file", True),
    ("grabwell-GIF-kept", "grabwell GIF save, heap kept*", "key-file", True),
    ("grabwell-JPG-kept", "grabwell JPG save, heap kept*", "key-file", True),
    ("grabwell-BMP-kept", "grabwell BMP save, heap kept*", "key-file", True),
    ("grabwell-workbench", "grabwell workbench, key -> mapped", "key-mapped", True),
    ("grabwell-workbench", "grabwell workbench, key -> painted", "key-painted", True),
    ("scrot-JPG", "scrot JPEG q100, start -> file (exit)", "start-file", False),
    ("maim-BMP", "maim BMP, start -> file (exit)", "start-file", False),
    ("import-BMP", "ImageMagick import BMP, start -> file (exit)", "start-file", False),
    ("flameshot-PNG", "flameshot PNG, start -> file (exit)", "start-file", False),
    ("floor-BMP", "C floor BMP, start -> file (exit)", "start-file", False),
    ("cli-PNG", "grabwell-cli capture PNG, start -> file (exit)", "start-file", False),
    ("scrot-PNG", "scrot PNG, start -> file (exit)", "start-file", False),
    ("maim-PNG", "maim PNG, start -> file (exit)", "start-file", False),
    ("cli-JPG", "grabwell-cli capture JPEG q100, start -> file (exit)", "start-file", False),
    ("cli-BMP", "grabwell-cli capture BMP, start -> file (exit)", "start-file", False),
    ("cli-PNG@baseline", "baseline grabwell-cli capture PNG, start -> file (exit)", "start-file", False),
    ("cli-JPG@baseline", "baseline grabwell-cli capture JPEG q100, start -> file (exit)", "start-file", False),
    ("cli-BMP@baseline", "baseline grabwell-cli capture BMP, start -> file (exit)", "start-file", False),
]
# grabwell-cli capture against the peers writing the same format, process start -> file.
CLI_PEERS = [("cli-PNG", "scrot-PNG"), ("cli-PNG", "maim-PNG"), ("cli-JPG", "scrot-JPG"), ("cli-BMP", "maim-BMP")]
# (grabwell row, peer row, whether the goal compares grabwell without the pause)
BASELINE = "@baseline"
GOALS = [
    ("grabwell-JPG", "scrot-JPG", True),
    ("grabwell-BMP", "maim-BMP", True),
    ("grabwell-GIF", "flameshot-PNG", False),
]


def main():
    path, pause = sys.argv[1], float(sys.argv[2])
    base_pause = float(sys.argv[3]) if len(sys.argv) > 3 else pause
    values = defaultdict(list)
    sizes = []
    with open(path) as f:
        for line in f:
            size, row, figure, value = line.split()
            if size not in sizes:
                sizes.append(size)
            values[(size, row, figure)].append(float(value))

    def median(size, row, figure):
        v = values.get((size, row, figure))
        return statistics.median(v) if v else None

    def cell(v):
        return "—" if v is None else f"{v:.1f}"

    def measured(row, figure):
        return any(median(size, row, figure) is not None for size in sizes)

    has_baseline = any(k[1].endswith(BASELINE) for k in values)

    n = max((len(v) for k, v in values.items() if not k[1].startswith("memory")), default=0)
    print(f"\nCapture latency, medians of {n} runs, ms. For grabwell the fixed grab pause of {pause:g} ms is "
          f"included in the first figure and taken out in the second (\"-pause\"); for the peers the second "
          f"figure is the process's exit.\n")
    print("| | " + " | ".join(sizes) + " |")
    print("|---|" + "---|" * len(sizes))
    for row, label, figure, ours in ROWS:
        if not measured(row, figure):
            continue
        cells = []
        for size in sizes:
            v = median(size, row, figure)
            if v is None:
                cells.append("—")
            elif ours:
                cells.append(f"{v:.1f} (-pause {v - pause:.1f})")
            else:
                cells.append(f"{v:.1f} ({cell(median(size, row, 'start-exit'))})")
        print(f"| {label} | " + " | ".join(cells) + " |")
    if any(row.endswith("-kept") and measured(row, figure) for row, _, figure, _ in ROWS):
        print("\n*heap kept: glibc told to keep its heap between captures (GLIBC_TUNABLES trim and mmap "
              "thresholds), not how grabwell runs; it shows what taking fresh pages for every capture costs.")

    if has_baseline:
        print_baseline(sizes, median, pause, base_pause)
    if not any(measured(peer, "start-file") for _, peer, _ in GOALS):
        print_memory(values, has_baseline)
        return

    print("\nGoals, same run (ratio < 1 means grabwell is faster):\n")
    print("| grabwell / peer | " + " | ".join(sizes) + " |")
    print("|---|" + "---|" * len(sizes))
    for ours, peer, without_pause in GOALS:
        cells = []
        for size in sizes:
            a, b = median(size, ours, "key-file"), median(size, peer, "start-file")
            if a is None or b is None:
                cells.append("—")
                continue
            a -= pause if without_pause else 0
            cells.append(f"{a:.1f} / {b:.1f} = {a / b:.2f} {'met' if a < b else 'NOT met'}")
        what = "without the pause" if without_pause else "with the pause"
        print(f"| {ours.split('-')[1]} {what} / {peer.replace('-', ' ')} | " + " | ".join(cells) + " |")
    for ours in ("grabwell-GIF", "grabwell-JPG", "grabwell-BMP"):
        cells = []
        for size in sizes:
            a, b = median(size, ours, "key-file"), median(size, "floor-BMP", "start-file")
            cells.append("—" if a is None or b is None else f"{(a - pause) / b:.2f}")
        print(f"| {ours.split('-')[1]} without the pause / C floor BMP | " + " | ".join(cells) + " |")

    print("\ngrabwell-cli capture / peer, process start -> file, same run (ratio < 1 means grabwell-cli "
          "is faster):\n")
    print("| grabwell-cli / peer | " + " | ".join(sizes) + " |")
    print("|---|" + "---|" * len(sizes))
    for ours, peer in CLI_PEERS + [(o + BASELINE, p) for o, p in CLI_PEERS]:
        if not measured(ours, "start-file"):
            continue
        cells = []
        for size in sizes:
            a, b = median(size, ours, "start-file"), median(size, peer, "start-file")
            cells.append("—" if a is None or b is None else f"{a:.1f} / {b:.1f} = {a / b:.2f}")
        print(f"| {ours.replace('-', ' ')} / {peer.replace('-', ' ')} | " + " | ".join(cells) + " |")

    print_memory(values, has_baseline)


def print_baseline(sizes, median, pause, base_pause):
    """This build's grabwell rows beside the baseline's, both without their pause."""
    print(f"\ngrabwell, this build against the baseline, same run, medians in ms without the pause "
          f"({pause:g} ms here, {base_pause:g} ms in the baseline); ratio baseline / this build, "
          f"> 1 means this build is faster:\n")
    print("| | " + " | ".join(f"{size} this | baseline | ratio" for size in sizes) + " |")
    print("|---|" + "---|---|---|" * len(sizes))
    for row, label, figure, ours in ROWS:
        if not ours or all(median(size, row + BASELINE, figure) is None for size in sizes):
            continue
        cells = []
        for size in sizes:
            a, b = median(size, row, figure), median(size, row + BASELINE, figure)
            a = None if a is None else a - pause
            b = None if b is None else b - base_pause
            ratio = "—" if a is None or b is None or a <= 0 else f"{b / a:.2f}"
            cells += [cell_ms(a), cell_ms(b), ratio]
        print(f"| {label} | " + " | ".join(cells) + " |")


def cell_ms(v):
    return "—" if v is None else f"{v:.1f}"


def print_memory(values, has_baseline):
    memory = defaultdict(dict)  # figure -> {row: kB}
    for (size, row, figure), v in values.items():
        if row.startswith("memory"):
            memory[f"{figure} at {size}"][row] = v[0]
    if not memory:
        return
    kinds = [(r, what) for r, what in (("memory", "as grabwell runs"), ("memory-kept", "heap kept*"))
             if any(r in by_row for by_row in memory.values())]
    heads, columns = [], []  # columns: (row, baseline row or None for a ratio column)
    for r, what in kinds:
        heads.append(what)
        columns.append((r, None))
        if has_baseline:
            heads += [f"baseline, {what.rstrip('*')}", "ratio"]
            columns += [(r + BASELINE, None), (r, r + BASELINE)]
    print("\nResident memory of grabwell (VmRSS, peak VmHWM, from /proc/PID/status), kB" +
          ("; ratio baseline / this build" if has_baseline else "") + ":\n")
    print("| when | " + " | ".join(heads) + " |")
    print("|---|" + "---|" * len(heads))
    for figure, by_row in memory.items():
        cells = []
        for r, base in columns:
            if base is None:
                v = by_row.get(r)
                cells.append("—" if v is None else f"{v:.0f}")
            else:
                a, b = by_row.get(r), by_row.get(base)
                cells.append("—" if not a or b is None else f"{b / a:.2f}")
        print(f"| {figure.replace('-kB', '').replace('-', ' ')} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
