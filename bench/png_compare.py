#!/usr/bin/python3
"""Side-by-side PNG benchmark on a screenshot-like picture (3840x2160 by default): our writer and
reader against Qt's own (QImage::save and QImage loading, through png_bench_tool) and libvips
(pngsave, and pngload into memory, called through ctypes by this script in a process of its own),
in one run. Rounds interleave the tools so that machine load falls on all alike; the tables show the
median of the rounds (wall clock and CPU time), the file sizes, and the ratios. Every tool reads
every tool's file.

usage: bench/png_compare.py BUILD_DIR [--rounds N] [--size W H] [--threads all]
(`cmake --build BUILD_DIR --target png_bench_tools` builds the tool.)
"""
import argparse
import ctypes as C
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TOOLS = ("ours", "qt", "vips")


class Vips:
    """libvips through ctypes: no bindings package needed."""

    def __init__(self):
        self.lib = C.CDLL("libvips.so.42")
        self.gobject = C.CDLL("libgobject-2.0.so.0")
        self.lib.vips_image_new_from_file.restype = C.c_void_p
        self.lib.vips_image_copy_memory.restype = C.c_void_p
        self.lib.vips_image_copy_memory.argtypes = [C.c_void_p]
        self.lib.vips_error_buffer.restype = C.c_char_p
        self.gobject.g_object_unref.argtypes = [C.c_void_p]
        if self.lib.vips_init(b"png_compare") != 0:
            sys.exit("png_compare: libvips does not start")
        self.lib.vips_cache_set_max(0)  # every load decodes the file again

    def fail(self, what):
        sys.exit(f"png_compare: libvips {what}: {self.lib.vips_error_buffer().decode(errors='replace')}")

    def in_memory(self, path):
        image = self.lib.vips_image_new_from_file(path.encode(), None)
        if not image:
            self.fail(path)
        held = self.lib.vips_image_copy_memory(C.c_void_p(image))
        self.gobject.g_object_unref(image)
        return held

    def save(self, image, path):
        if self.lib.vips_pngsave(C.c_void_p(image), path.encode(), None) != 0:
            self.fail("pngsave")

    def load(self, path):
        out = C.c_void_p()
        if self.lib.vips_pngload(path.encode(), C.byref(out), None) != 0:
            self.fail("pngload")
        held = self.lib.vips_image_copy_memory(out)  # decodes every pixel
        if not held:
            self.fail("copy_memory")
        self.gobject.g_object_unref(held)
        self.gobject.g_object_unref(out)


def cpu_ms():
    return time.process_time() * 1000


def timed_in_process(job, warm_ups=3, runs=3):
    """Medians of three runs after three warm-up runs, as png_bench_tool measures."""
    for _ in range(warm_ups):
        job()
    walls, cpus = [], []
    for _ in range(runs):
        wall, cpu = time.perf_counter(), cpu_ms()
        job()
        walls.append((time.perf_counter() - wall) * 1000)
        cpus.append(cpu_ms() - cpu)
    return statistics.median(walls), statistics.median(cpus)


def timed_tool(tool, *args):
    out = subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout.split()
    return float(out[1]), float(out[3])


def vips_tool(argv):
    """libvips's side of png_bench_tool: `--vips write IN.ppm OUT.png` or `--vips read IN.png`, timed
    in a process of its own as ours and Qt's are, printing the same line."""
    vips = Vips()
    if argv[0] == "write":
        source = vips.in_memory(argv[1])
        wall, cpu = timed_in_process(lambda: vips.save(source, argv[2]))
    else:
        wall, cpu = timed_in_process(lambda: vips.load(argv[1]))
    print(f"ms {wall:.2f} cpu {cpu:.2f}")


def main():
    if sys.argv[1:2] == ["--vips"]:
        return vips_tool(sys.argv[2:])
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--size", type=int, nargs=2, default=(3840, 2160), metavar=("W", "H"))
    ap.add_argument("--threads", default="1", help="threads libvips may use; 'all' for its default")
    args = ap.parse_args()
    tool = os.path.join(args.build, "bench", "png_bench_tool")
    if not os.path.exists(tool):
        sys.exit(f"missing {tool}: cmake --build {args.build} --target png_bench_tools")
    if args.threads != "all":
        os.environ["VIPS_CONCURRENCY"] = args.threads
    vips = [sys.executable, os.path.realpath(__file__), "--vips"]

    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    work = tempfile.mkdtemp(prefix="grabwell-png-", dir=base)
    try:
        w, h = args.size
        subprocess.run([tool, "sample", str(w), str(h), work], check=True)
        bmp, ppm = os.path.join(work, "in.bmp"), os.path.join(work, "in.ppm")
        png = {t: os.path.join(work, f"{t}.png") for t in TOOLS}

        def write(t):
            if t == "vips":
                return timed_tool(*vips, "write", ppm, png[t])
            return timed_tool(tool, "write", t, bmp, png[t])

        def read(t, path):
            if t == "vips":
                return timed_tool(*vips, "read", path)
            return timed_tool(tool, "read", t, path)

        writes = {t: [] for t in TOOLS}
        reads = {(t, f): [] for t in TOOLS for f in TOOLS}
        for r in range(args.rounds):
            order = TOOLS[r % 3:] + TOOLS[:r % 3]
            for t in order:
                writes[t].append(write(t))
            for f in order:
                for t in order:
                    reads[(t, f)].append(read(t, png[f]))

        med = lambda runs, i: statistics.median(x[i] for x in runs)
        size = {t: os.path.getsize(png[t]) for t in TOOLS}
        print(f"PNG benchmark: {w}x{h} screenshot-like picture, {args.rounds} rounds, median; "
              f"libvips on {args.threads} thread(s); files in {work}\n")
        print("| writer | wall ms | CPU ms | KiB | theirs / ours (wall) | theirs / ours (CPU) | our size / theirs |")
        print("|---|---:|---:|---:|---:|---:|---:|")
        ours_wall, ours_cpu = med(writes["ours"], 0), med(writes["ours"], 1)
        for t in TOOLS:
            wall, cpu = med(writes[t], 0), med(writes[t], 1)
            ratios = ["", "", ""] if t == "ours" else [
                f"{wall / ours_wall:.2f}x", f"{cpu / ours_cpu:.2f}x", f"{size['ours'] / size[t]:.3f}"]
            print(f"| {t} | {wall:.1f} | {cpu:.1f} | {size[t] / 1024:.0f} | " + " | ".join(ratios) + " |")
        print("\n| file written by | reader | wall ms | CPU ms | theirs / ours (wall) | theirs / ours (CPU) |")
        print("|---|---|---:|---:|---:|---:|")
        for f in TOOLS:
            ours_wall, ours_cpu = med(reads[("ours", f)], 0), med(reads[("ours", f)], 1)
            for t in TOOLS:
                wall, cpu = med(reads[(t, f)], 0), med(reads[(t, f)], 1)
                ratios = ["", ""] if t == "ours" else [f"{wall / ours_wall:.2f}x", f"{cpu / ours_cpu:.2f}x"]
                print(f"| {f} | {t} | {wall:.1f} | {cpu:.1f} | " + " | ".join(ratios) + " |")
        print("\n(each figure: per round the median of three runs after three warm-up runs in one process of each"
              " tool (png_bench_tool for ours and Qt's, this script for libvips's), then the median of the"
              " rounds. Writing includes the file's creation; the picture is in memory before the clock starts.)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
