#!/usr/bin/python3
"""Writes PNG files of every colour type, bit depth and transparency kind into a folder, made by
Pillow and ImageMagick from one small picture, for the PNG reader's tests.
usage: png_variants.py FOLDER"""
import subprocess
import sys

from PIL import Image

out = sys.argv[1]
W, H = 29, 7
rgb = Image.new("RGB", (W, H))
rgb.putdata([(x * 255 // (W - 1), y * 255 // (H - 1), 200 if (x // 4 + y // 4) % 2 else 40)
             for y in range(H) for x in range(W)])
alpha = Image.new("L", (W, H))
alpha.putdata([(x * 37 + y * 11) % 256 for y in range(H) for x in range(W)])
grey = rgb.convert("L")


def path(name):
    return f"{out}/{name}.png"


def magick(source, name, *options, prefix=""):
    subprocess.run(["convert", path(source), *options, prefix + path(name)], check=True)


grey.convert("1", dither=Image.Dither.NONE).save(path("grey1"))
grey.save(path("grey8"))
grey.save(path("grey8_trns"), transparency=grey.getpixel((3, 2)))
grey16 = Image.new("I;16", (W, H))
grey16.putdata([v * 257 + (v % 7) for v in grey.getdata()])
grey16.save(path("grey16"))
for bits in (2, 4):
    magick("grey8", f"grey{bits}", "-type", "Grayscale", "-depth", str(bits))

for colours, name in ((2, "palette1"), (4, "palette2"), (16, "palette4_trns"), (200, "palette8")):
    picture = rgb.quantize(colours, dither=Image.Dither.NONE)
    if name.endswith("_trns"):
        picture.save(path(name), transparency=bytes([0, 90, 255, 170]))
    else:
        picture.save(path(name))

rgb.save(path("rgb"))
rgb.save(path("rgb_trns"), transparency=rgb.getpixel((5, 1)))
rgba = rgb.copy()
rgba.putalpha(alpha)
rgba.save(path("rgba"))
grey_alpha = grey.copy()
grey_alpha.putalpha(alpha)
grey_alpha.save(path("grey_alpha"))
magick("rgb", "rgb16", "-depth", "16", prefix="png48:")
magick("rgba", "rgba16", "-depth", "16", prefix="png64:")

magick("rgb", "rgb_interlaced", "-interlace", "PNG", prefix="png24:")
magick("grey1", "grey1_interlaced", "-interlace", "PNG", "-type", "Bilevel")
magick("grey8", "grey2_interlaced", "-interlace", "PNG", "-type", "Grayscale", "-depth", "2")
magick("palette4_trns", "palette8_trns_interlaced", "-interlace", "PNG")
