#!/usr/bin/python3
"""Small X11 and picture checks for the end-to-end tests.

  x11check.py can-grab KEYSYM [alt]      exit 0 when this client can grab the key on the root window
  x11check.py gif FILE X Y               print "WIDTH HEIGHT RRGGBB" of a picture file and one pixel
  x11check.py halves W H LEFT RIGHT FILE write a picture: left half LEFT, right half RIGHT (RRGGBB)
"""
import ctypes
import sys


def can_grab(keysym_name, with_alt):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x.XStringToKeysym.restype = ctypes.c_ulong
    x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XKeysymToKeycode.restype = ctypes.c_ubyte
    x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                           ctypes.c_int, ctypes.c_int]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    failed = []

    @ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    def on_error(display, event):
        failed.append(True)
        return 0

    x.XSetErrorHandler(on_error)
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit(2)
    root = x.XDefaultRootWindow(d)
    code = x.XKeysymToKeycode(d, x.XStringToKeysym(keysym_name.encode()))
    mods = 1 << 3 if with_alt else 0  # Mod1Mask
    x.XGrabKey(d, code, mods, root, 1, 1, 1)
    x.XSync(d, 0)
    sys.exit(1 if failed else 0)


def gif(path, px, py):
    from PIL import Image
    with Image.open(path) as im:
        rgb = im.convert("RGB")
        r, g, b = rgb.getpixel((int(px), int(py)))
        print(f"{im.width} {im.height} {r:02X}{g:02X}{b:02X}")


def halves(w, h, left, right, path):
    from PIL import Image
    w, h = int(w), int(h)
    im = Image.new("RGB", (w, h), "#" + left)
    im.paste(Image.new("RGB", (w - w // 2, h), "#" + right), (w // 2, 0))
    im.save(path)


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "can-grab":
        can_grab(args[0], len(args) > 1 and args[1] == "alt")
    elif cmd == "gif":
        gif(*args)
    elif cmd == "halves":
        halves(*args)
    else:
        sys.exit(__doc__)
