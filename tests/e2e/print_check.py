#!/usr/bin/python3
"""Checks of a printed page for the end-to-end tests.

  print_check.py layout PDF PPD ORIENTATION LINES PICW PICH RRGGBB
      The page of PDF (what the printer wrote) against the layout worked out here from the
      printer's description PPD: the picture of PICW x PICH screen pixels (96 per inch) of the
      colour RRGGBB, printed at 1200 dots per inch with LINES footer lines on (0..3), centred, at
      100 %, keeping its proportion, ORIENTATION portrait or landscape. Prints the computed and the
      measured place and size in printer dots and exits 1 when they differ by more than the
      measuring allows (one pixel of the 300 dpi rendering is 4 dots).
"""
import re
import struct
import subprocess
import sys

DPI = 1200          # the printer object's resolution (high resolution)
SCREEN_DPI = 96     # the test desktop's
RENDER_DPI = 300
FOOTER_POINTS = 8   # "08 Cpi", the default
TOLERANCE = 8       # dots: two rendered pixels


def round_half_even(x):
    return int(round(x))  # Python rounds halves to even


def footer_line_height():
    """The height of the footer font ("Arial" as fontconfig finds it) in dots: its ascent and
    descent at the footer size, each rounded up to whole dots as FreeType gives them."""
    path = subprocess.run(["fc-match", "-f", "%{file}", "Arial"], capture_output=True, text=True).stdout
    data = open(path, "rb").read()
    tables = {}
    for i in range(struct.unpack(">H", data[4:6])[0]):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag] = offset
    units = struct.unpack(">H", data[tables[b"head"] + 18:tables[b"head"] + 20])[0]
    ascender, descender = struct.unpack(">hh", data[tables[b"hhea"] + 4:tables[b"hhea"] + 8])
    size = FOOTER_POINTS * DPI / 72
    up = -(-ascender * size // units)
    down = -(-(-descender) * size // units)
    return int(up + down)


def printable_area(ppd, sheet):
    """Margins (left, top, right, bottom) in points of the page size whose dimension is the sheet's."""
    text = open(ppd, encoding="latin-1").read()
    for name, w, h in re.findall(r'^\*PaperDimension ([^/:]+)[^:]*: "([\d.]+) ([\d.]+)"', text, re.M):
        if "." in name or (round(float(w)), round(float(h))) != sheet:
            continue
        area = re.search(r'^\*ImageableArea ' + re.escape(name) + r'/[^:]*: "([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)"',
                         text, re.M)
        llx, lly, urx, ury = (float(v) for v in area.groups())
        return llx, sheet[1] - ury, sheet[0] - urx, lly
    sys.exit("print_check: no page size %dx%d in %s" % (sheet + (ppd,)))


def computed(pw, ph, lines, picw, pich):
    f = round_half_even(DPI / SCREEN_DPI) + 1
    w, h = picw * f, pich * f
    th = footer_line_height()
    pa = ph - (1 + lines) * th
    if w >= pw:
        r = w / pw
        h, w = round_half_even(h / r), pw
    if h >= pa:
        r = h / pa
        w, h = round_half_even(w / r), pa
    return (pw - w) // 2, (pa - h) // 2, w, h


def layout(pdf, ppd, orientation, lines, picw, pich, colour):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    sw, sh = (round(float(v)) for v in re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
    left, top, right, bottom = printable_area(ppd, (sw, sh))
    dots = lambda points: points * DPI / 72
    # Turned to landscape, the page keeps its margins by name (Qt's page layout): left and right
    # now lie along the long side.
    page_w, page_h = (sw, sh) if orientation == "portrait" else (sh, sw)
    pw, ph = round(dots(page_w - left - right)), round(dots(page_h - top - bottom))
    L, T, W, H = computed(pw, ph, lines, picw, pich)
    # The picture's box on the rendered sheet.
    page = subprocess.run(["pdftoppm", "-r", str(RENDER_DPI), "-singlefile", pdf], capture_output=True).stdout
    box = subprocess.run(["convert", "ppm:-", "-fill", "white", "-fuzz", "8%", "+opaque", "#" + colour,
                          "-format", "%@", "info:"], input=page, capture_output=True).stdout.decode()
    bw, bh, bx, by = (int(v) for v in re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    px = lambda p: p * DPI / RENDER_DPI
    if orientation == "portrait":
        measured = (px(bx) - dots(left), px(by) - dots(top), px(bw), px(bh))
    else:
        # A landscape page lies on the portrait sheet turned a quarter to the left: its top
        # edge along the sheet's left edge, its left edge along the sheet's bottom.
        measured = (dots(sh) - px(by + bh) - dots(left), px(bx) - dots(top), px(bh), px(bw))
    print("computed L %d T %d W %d H %d (PW %d PH %d)" % (L, T, W, H, pw, ph))
    print("measured L %d T %d W %d H %d" % tuple(round(v) for v in measured))
    return all(abs(c - m) <= TOLERANCE for c, m in zip((L, T, W, H), measured))


if __name__ == "__main__":
    if len(sys.argv) == 9 and sys.argv[1] == "layout":
        ok = layout(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7]),
                    sys.argv[8])
        sys.exit(0 if ok else 1)
    sys.exit(__doc__)
