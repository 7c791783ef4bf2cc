#!/usr/bin/python3
"""Side-by-side GIF benchmark: our codec against Pillow (in-process), giflib (small C harness),
ImageMagick and libvips (their command-line tools), on screenshot-like and photo-like pictures of
1920x1080 and 3840x2160, in one run. Rounds interleave the tools so that machine load falls on all
alike; the table shows the median of the rounds, the PSNR of each tool's output against the source
picture (measured the same way for all), the file size, and our speed relative to each peer.

usage: bench/gif_compare.py BUILD_DIR [--rounds N] [--threads all] [--baseline OLD_BUILD_DIR]
(It first builds the tool and the giflib harness: `cmake --build BUILD_DIR --target gif_bench_tools`.)
--baseline times an older build's tool in the same rounds (rows "Grabwell baseline"), checks that
it writes the same bytes, and decodes the same files with it: before/after figures of one run.
"""
import argparse
import io
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat


def run_ms(cmd):
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return float(out.split()[1])


def wall_ms(cmd):
    t = time.perf_counter()
    subprocess.run(cmd, check=True, capture_output=True)
    return (time.perf_counter() - t) * 1000


def psnr(source, gif_path):
    with Image.open(gif_path) as im:
        decoded = im.convert("RGB")
    diff = ImageChops.difference(source, decoded)
    mse = sum(ImageStat.Stat(diff).sum2) / (3 * source.width * source.height)
    return float("inf") if mse == 0 else 10 * math.log10(255 * 255 / mse)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--threads", default="1", help="threads the peers may use; 'all' for their default")
    ap.add_argument("--baseline", help="an older build folder whose gif_bench_tool is timed alongside")
    args = ap.parse_args()
    tool = os.path.join(args.build, "bench", "gif_bench_tool")
    harness = os.path.join(args.build, "bench", "gif_giflib_harness")
    baseline = os.path.join(args.baseline, "bench", "gif_bench_tool") if args.baseline else None
    # The tools are not part of the default build: bring them up to date with the sources, so a
    # run never times an older encoder by mistake. (The baseline folder is timed as it is.)
    subprocess.run(["cmake", "--build", args.build, "--target", "gif_bench_tools"], check=True,
                   stdout=subprocess.DEVNULL)
    for exe in (tool, harness) + ((baseline,) if baseline else ()):
        if not os.path.exists(exe):
            sys.exit(f"missing {exe}: cmake --build {args.build} --target gif_bench_tools")
    if args.threads != "all":
        for var in ("VIPS_CONCURRENCY", "MAGICK_THREAD_LIMIT", "OMP_NUM_THREADS"):
            os.environ[var] = args.threads

    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    work = tempfile.mkdtemp(prefix="grabwell-gif-", dir=base)
    try:
        subprocess.run([tool, "pictures", work], check=True)
        pictures = [f"{kind}_{size}" for size in ("1920x1080", "3840x2160") for kind in ("screenshot", "photo")]
        print(f"GIF benchmark: {args.rounds} rounds, median ms; peers on {args.threads} thread(s); files in {work}\n")
        print("| picture | encoder | encode ms | ours faster by | PSNR dB | KiB |")
        print("|---|---|---:|---:|---:|---:|")
        decode_rows = []
        for name in pictures:
            ppm = os.path.join(work, name + ".ppm")
            kinds = ("ours",) + (("baseline",) if baseline else ()) + ("pillow", "giflib", "magick", "vips")
            out = {k: os.path.join(work, f"{name}.{k}.gif") for k in kinds}
            source = Image.open(ppm).convert("RGB")
            source.load()
            times = {k: [] for k in out}
            for _ in range(args.rounds):
                times["ours"].append(run_ms([tool, "encode", ppm, out["ours"]]))
                if baseline:
                    times["baseline"].append(run_ms([baseline, "encode", ppm, out["baseline"]]))
                t = time.perf_counter()
                q = source.quantize(colors=256, method=Image.Quantize.FASTOCTREE)
                buf = io.BytesIO()
                q.save(buf, "GIF")
                times["pillow"].append((time.perf_counter() - t) * 1000)
                with open(out["pillow"], "wb") as f:
                    f.write(buf.getvalue())
                times["giflib"].append(run_ms([harness, "encode", ppm, out["giflib"]]))
                times["magick"].append(wall_ms(["convert", ppm, "+dither", "-colors", "256", out["magick"]]))
                times["vips"].append(wall_ms(["vips", "gifsave", ppm, out["vips"], "--dither", "0"]))
            ours = statistics.median(times["ours"])
            if baseline:
                with open(out["ours"], "rb") as a, open(out["baseline"], "rb") as b:
                    if a.read() != b.read():
                        sys.exit(f"{name}: this build and the baseline write different GIF bytes")
            labels = {"ours": "Grabwell (octree + system colours)", "baseline": "Grabwell baseline (same bytes)", "pillow": "Pillow FASTOCTREE quantize+save (in-process)",
                      "giflib": "giflib GifQuantizeBuffer + EGif (in-process)", "magick": "ImageMagick convert +dither -colors 256",
                      "vips": "libvips vips gifsave --dither 0"}
            for k in out:
                m = statistics.median(times[k])
                ratio = "" if k == "ours" else f"{m / ours:.2f}x"
                print(f"| {name} | {labels[k]} | {m:.1f} | {ratio} | {psnr(source, out[k]):.1f} | {os.path.getsize(out[k]) / 1024:.0f} |")

            # Decoding our file with each decoder.
            with open(out["ours"], "rb") as f:
                data = f.read()
            dt = {k: [] for k in ("ours", "giflib", "pillow", "magick") + (("baseline",) if baseline else ())}
            for _ in range(args.rounds):
                dt["ours"].append(run_ms([tool, "decode", out["ours"]]))
                if baseline:
                    dt["baseline"].append(run_ms([baseline, "decode", out["ours"]]))
                dt["giflib"].append(run_ms([harness, "decode", out["ours"]]))
                t = time.perf_counter()
                with Image.open(io.BytesIO(data)) as im:
                    im.load()
                dt["pillow"].append((time.perf_counter() - t) * 1000)
                dt["magick"].append(wall_ms(["convert", out["ours"], "null:"]))
            decode_rows.append((name, {k: statistics.median(v) for k, v in dt.items()}))

        extra = " Grabwell baseline |" if baseline else ""
        print(f"\n| picture (our GIF) | Grabwell decode ms |{extra} giflib DGifSlurp | Pillow open+load | ImageMagick convert x.gif null: |")
        print("|---|---:|" + ("---:|" if baseline else "") + "---:|---:|---:|")
        for name, d in decode_rows:
            o = d["ours"]
            base = f" {d['baseline']:.1f} ({d['baseline'] / o:.2f}x) |" if baseline else ""
            print(f"| {name} | {o:.1f} |{base} {d['giflib']:.1f} ({d['giflib'] / o:.2f}x) | {d['pillow']:.1f} ({d['pillow'] / o:.2f}x) "
                  f"| {d['magick']:.1f} ({d['magick'] / o:.2f}x) |")
    finally:
        if not os.environ.get("KEEP"):
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
