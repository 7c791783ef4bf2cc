"""The checks and the report of bench/soak: the pictures, the memory and descriptor curve with its
verdicts, and the program's log."""
import hashlib
import os
import re
import statistics
from collections import namedtuple

Sample = namedtuple("Sample", "phase pictures seconds rss_kib fds threads opened")

# Growth of resident memory tolerated between the two halves of a phase after warm-up: the noise
# seen after warm-up is below 100 KiB; a growth of 100 bytes a capture (every name of the folder
# once kept by the numbered-name search) made 330 KiB between the halves of 10,000 captures.
RSS_TOLERANCE_KIB = 256

# Workbench openings the warm-up takes. The picture buffers settle by the second; the heap takes
# one more step of about 250 KiB after the second or the third (seen in short runs, never again
# over 10,000 captures), and a step before the curve's halves are compared is no growth.
WARM_UP_OPENINGS = 3

# Lines of the program's log that say nothing about a fault; every other line fails the run.
HARMLESS_LOG = [
]


def halves(values):
    mid = len(values) // 2
    return values[:mid], values[mid:]


def slope(xs, ys):
    """Least-squares slope of ys over xs (0 when xs do not vary)."""
    if len(xs) < 2:
        return 0.0
    mx, my = statistics.fmean(xs), statistics.fmean(ys)
    den = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / den if den else 0.0


def flat(samples, label, per, per_label):
    """The verdict on one phase's samples after its warm-up.

    Rule: resident memory is flat when the median of the second half of the samples exceeds the
    median of the first half by at most RSS_TOLERANCE_KIB; descriptors and threads
    are flat when the second half never exceeds the first half's maximum."""
    lines, ok = [], True
    if len(samples) < 4:
        return [f"{label}: {len(samples)} samples after warm-up, too few for a verdict"], True
    first, second = halves(samples)
    m1 = statistics.median(s.rss_kib for s in first)
    m2 = statistics.median(s.rss_kib for s in second)
    tolerance = RSS_TOLERANCE_KIB
    rss_ok = m2 - m1 <= tolerance
    k = slope([per(s) for s in samples], [s.rss_kib for s in samples])
    lines.append(f"{label}: VmRSS median {m1:.0f} -> {m2:.0f} KiB ({m2 - m1:+.0f}, tolerance {tolerance:.0f}), "
                 f"slope {k * per_label[1]:+.1f} KiB per {per_label[0]}: {'FLAT' if rss_ok else 'GROWING'}")
    for field in ("fds", "threads"):
        a = max(getattr(s, field) for s in first)
        b = max(getattr(s, field) for s in second)
        lines.append(f"{label}: {field} max {a} -> {b}: {'FLAT' if b <= a else 'GROWING'}")
        ok &= b <= a
    return lines, ok and rss_ok


def check_pictures(soak):
    problems = []
    count = len(soak.files)
    if sorted(soak.files) != list(range(1, count + 1)):
        problems.append("the numbers seen are not 1..%d" % count)
    expected = {f"MyPicture{n}.gif" for n in range(1, count + 1)}
    names = set(os.listdir(soak.pictures))
    for name in sorted(names - expected)[:10]:
        problems.append(f"unexpected file {name}")
    for name in sorted(expected - names)[:10]:
        problems.append(f"missing {name}")
    changed = 0
    for n, (ino, mtime, size, digest, _, _) in soak.files.items():
        path = soak.path(n)
        if not os.path.exists(path):
            continue
        st = os.stat(path)
        with open(path, "rb") as f:
            now = hashlib.sha256(f.read()).hexdigest()
        if (st.st_ino, st.st_mtime_ns, st.st_size, now) != (ino, mtime, size, digest):
            changed += 1
            if changed <= 10:
                problems.append(f"MyPicture{n}.gif changed after it appeared")
    problems += check_colours(soak)
    return problems


# A GIF holds 256 colours: when a grab holds more (the popup's smoothed text, the tray icon), the
# palette may give the desktop a neighbouring colour (seen over 10,000 pictures: at most 7 steps
# a channel).
COLOUR_SLACK = 16


def near(rgb, expected):
    return all(abs(((rgb >> s) & 255) - ((expected >> s) & 255)) <= COLOUR_SLACK for s in (16, 8, 0))


def check_colours(soak):
    """About 20 pictures spread over the run hold the desktop colour of their capture (a late
    press may have taken the desktop of the picture before); a tick after the timer phase may have
    found the workbench open."""
    from PIL import Image
    count = len([n for n, v in soak.files.items() if v[4] != "after"])  # not a tick after the timer phase
    problems = []
    for n in sorted({1, count, *range(1, count + 1, max(1, count // 20))}):
        with Image.open(soak.path(n)) as im:
            r, g, b = im.convert("RGB").getpixel((100, 100))
        rgb = (r << 16) | (g << 8) | b
        if not (near(rgb, soak.colour_for(n)) or near(rgb, soak.colour_for(n - 1))):
            problems.append(f"MyPicture{n}.gif shows {rgb:06X}, its desktop was {soak.colour_for(n):06X}")
    return problems


def check_timer(soak):
    """The timer's pictures: one per delay, less the ticks that found the workbench open."""
    timer = sorted((n, v[5]) for n, v in soak.files.items() if v[4] == "timer")
    lines, problems = [], []
    if soak.a.timer_seconds <= 0:
        return lines, problems
    gaps = [b[1] - a[1] for a, b in zip(timer, timer[1:])]
    expected = int(soak.timer_elapsed // soak.a.timer_delay)
    lost = soak.timer_workbench_openings  # each opening can cost one tick
    lines.append(f"timer: {len(timer)} pictures in {soak.timer_elapsed:.0f} s at {soak.a.timer_delay} s "
                 f"(at most {expected} ticks, {lost} workbench openings)" +
                 (f", gaps min {min(gaps):.2f} median {statistics.median(gaps):.2f} max {max(gaps):.2f} s"
                  if gaps else ""))
    if len(timer) < expected - lost - 1:
        problems.append(f"the timer saved {len(timer)} pictures, expected at least {expected - lost - 1}")
    if len(timer) > expected + 1:
        problems.append(f"the timer saved {len(timer)} pictures in {soak.timer_elapsed:.0f} s")
    return lines, problems


def check_log(path):
    bad = []
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line and not any(re.search(p, line) for p in HARMLESS_LOG):
            bad.append(line)
    return bad


def table(samples):
    rows = ["phase     pictures  seconds   VmRSS KiB  fds  threads  workbench"]
    rows += [f"{s.phase:<9} {s.pictures:>8} {s.seconds:>8.1f} {s.rss_kib:>11} {s.fds:>4} {s.threads:>8} {s.opened:>10}"
             for s in samples]
    return rows


def report(soak):
    out = []
    captures = soak.capture_count
    out.append(f"captures: {captures} pictures in {soak.capture_elapsed:.1f} s, "
               f"{captures / soak.capture_elapsed:.2f} per second, {soak.presses} key presses "
               f"({soak.presses - captures} pressed again), workbench opened {soak.workbench_opened} times in all")
    if soak.tried_again:
        out.append("tried again: " + ", ".join(f"{k} {v}" for k, v in soak.tried_again.items()))
    out += table(soak.samples)

    # Warm-up: until the workbench has been opened WARM_UP_OPENINGS times and a tenth of the
    # captures are done.
    cap = [s for s in soak.samples if s.phase == "captures"]
    warm = max(soak.warm_workbench_at or captures, captures / 10)
    warm_index = next((i for i, s in enumerate(cap) if s.pictures >= warm and s.opened >= WARM_UP_OPENINGS), len(cap))
    cap_post = cap[warm_index + 1:]
    tim = [s for s in soak.samples if s.phase == "timer"]
    tim_post = tim[max(1, len(tim) // 10):]  # warm-up: the first tick and a tenth of the phase
    ok = True
    lines, good = flat(cap_post, "captures after warm-up", lambda s: s.pictures, ("1000 captures", 1000))
    out += lines
    ok &= good
    if tim:
        lines, good = flat(tim_post, "timer", lambda s: s.seconds, ("hour", 3600))
        out += lines
        ok &= good

    lines, problems = check_timer(soak)
    out += lines
    problems = check_pictures(soak) + problems
    out.append(f"pictures: {len(soak.files)} (1..{len(soak.files)}), "
               f"{'all present, continuous and unchanged' if not problems else 'PROBLEMS'}")
    out += ["  " + p for p in problems]
    bad_log = check_log(soak.log_path)
    out.append(f"log: {'clean' if not bad_log else f'{len(bad_log)} unexpected lines'}")
    out += ["  " + l for l in bad_log[:20]]
    ok = ok and not problems and not bad_log
    out.append(f"soak: {'PASS' if ok else 'FAIL'}")
    text = "\n".join(out)
    print(text)
    with open(os.path.join(soak.a.out, "report.txt"), "w") as f:
        f.write(text + "\n")
    return ok
