#!/usr/bin/python3
"""Small X11 and picture checks for the end-to-end tests.

  x11check.py can-grab KEYSYM [alt]      exit 0 when this client can grab the key on the root window
  x11check.py hold KEYSYM READYFILE      grab the key as another program would, create READYFILE once
                                         it is held, and keep it until killed (exit 1 when refused)
  x11check.py answers WINDOW [SECONDS]   exit 0 once the Qt client of the window answers a request,
                                         that is, once its event loop runs (start-up is over)
  x11check.py gif FILE X Y               print "WIDTH HEIGHT RRGGBB" of a picture file and one pixel
  x11check.py halves W H LEFT RIGHT FILE write a picture: left half LEFT, right half RIGHT (RRGGBB)
  x11check.py owned SELECTION            exit 0 when the selection (e.g. CLIPBOARD_MANAGER) has an owner
  x11check.py mute-manager ASKEDFILE     hold CLIPBOARD_MANAGER and answer nothing: create ASKEDFILE
                                         when a program asks it to keep its clipboard; run until killed
  x11check.py varied W H FILE            write a picture whose neighbouring pixels differ
  x11check.py accessible NAME            print "X Y W H" of the shown component of that name on the
                                         accessibility bus; exit 1 when there is none
  x11check.py same FILE REFERENCE [X Y]  exit 0 when the picture FILE equals REFERENCE (of the same
                                         size), or the rectangle of REFERENCE at X, Y of FILE's size,
                                         pixel for pixel
"""
import ctypes
import select
import sys
import time




class SelectionEvent(ctypes.Structure):
    """XSelectionRequestEvent; XSelectionNotifyEvent is the same with requestor in owner's place."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselection", SelectionEvent), ("pad", ctypes.c_long * 24)]


def xlib():
    """libX11 with the prototypes the helpers share."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    return x


def answers(owner, seconds=10):
    """Asks the window for a selection it does not hold. Qt refuses such a request from its event
    loop only, so an answer means the client's start-up is over."""
    x = xlib()
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit(2)
    me = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    ev = XEvent()
    r = ev.xselection
    r.type = 30  # SelectionRequest
    r.owner, r.requestor = owner, me
    r.selection = x.XInternAtom(d, b"GRABWELL_TEST_READY", 0)
    r.target = x.XInternAtom(d, b"TARGETS", 0)
    r.property = r.selection
    x.XSendEvent(d, owner, 0, 0, ctypes.byref(ev))
    x.XFlush(d)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while x.XPending(d):
            x.XNextEvent(d, ctypes.byref(ev))
            if ev.type == 31 and ev.xselection.owner == me:  # SelectionNotify, its requestor first
                sys.exit(0)
        select.select([x.XConnectionNumber(d)], [], [], 0.05)
    sys.exit(1)


def can_grab(keysym_name, with_alt, hold_until_killed=None):
    x = xlib()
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
    if hold_until_killed and not failed:
        open(hold_until_killed, "w").close()
        import signal
        while True:
            signal.pause()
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


def owned(selection):
    x = xlib()
    d = x.XOpenDisplay(None)
    sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, selection.encode(), 0)) else 1)


def mute_manager(asked_file):
    """A clipboard manager that takes requests and never answers them: a program handing it its
    clipboard as it ends waits."""
    x = xlib()
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit(2)
    me = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    manager = x.XInternAtom(d, b"CLIPBOARD_MANAGER", 0)
    x.XSetSelectionOwner(d, manager, me, 0)  # CurrentTime
    if x.XGetSelectionOwner(d, manager) != me:
        sys.exit(1)
    x.XFlush(d)
    ev = XEvent()
    while True:
        x.XNextEvent(d, ctypes.byref(ev))
        if ev.type == 30 and ev.xselection.selection == manager:  # SelectionRequest
            open(asked_file, "w").close()


def varied(w, h, path):
    from PIL import Image
    w, h = int(w), int(h)
    ramp = Image.linear_gradient("L")
    Image.merge("RGB", (ramp.rotate(90).resize((w, h)), ramp.resize((w, h)),
                        Image.effect_noise((w, h), 90))).save(path)


def accessible(name):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def find(node, depth):
        if depth > 30:
            return None
        if node.get_name() == name:
            states = node.get_state_set()
            if states.contains(Atspi.StateType.SHOWING):
                return node
        for i in range(min(node.get_child_count(), 200)):
            child = node.get_child_at_index(i)
            found = child and find(child, depth + 1)
            if found:
                return found
        return None

    found = find(Atspi.get_desktop(0), 0)
    if not found:
        sys.exit(1)
    e = found.get_extents(Atspi.CoordType.SCREEN)
    print(e.x, e.y, e.width, e.height)


def same(path, reference, left=None, top=None):
    from PIL import Image, ImageChops
    with Image.open(path) as im, Image.open(reference) as ref:
        got = im.convert("RGB")
        want = ref.convert("RGB")
        if left is None:
            if want.size != got.size:
                sys.exit(f"{path} is {got.size}, {reference} is {want.size}")
        else:
            left, top = int(left), int(top)
            want = want.crop((left, top, left + im.width, top + im.height))
        diff = ImageChops.difference(got, want)
        box = diff.getbbox()
        if box:
            x, y = next((x, y) for y in range(box[1], box[3]) for x in range(box[0], box[2])
                        if diff.getpixel((x, y)) != (0, 0, 0))
            count = sum(1 for p in diff.getdata() if p != (0, 0, 0))
            print(f"{im.width}x{im.height}: {count} pixels differ, the first at {x},{y}: "
                  f"{got.getpixel((x, y))} where the reference has {want.getpixel((x, y))}")
            sys.exit(1)


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "can-grab":
        can_grab(args[0], len(args) > 1 and args[1] == "alt")
    elif cmd == "hold":
        can_grab(args[0], False, args[1])
    elif cmd == "answers":
        answers(int(args[0], 0), float(args[1]) if len(args) > 1 else 10)
    elif cmd == "gif":
        gif(*args)
    elif cmd == "halves":
        halves(*args)
    elif cmd == "owned":
        owned(args[0])
    elif cmd == "mute-manager":
        mute_manager(args[0])
    elif cmd == "varied":
        varied(*args)
    elif cmd == "accessible":
        accessible(args[0])
    elif cmd == "same":
        same(*args)
    else:
        sys.exit(__doc__)
