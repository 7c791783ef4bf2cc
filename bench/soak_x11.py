"""The X11 side of bench/soak, through Xlib and XTest directly: one connection for the whole run,
so a key press or a new desktop colour costs a request, not a process."""
import ctypes
import subprocess
import time


class Display:
    def __init__(self):
        x = ctypes.cdll.LoadLibrary("libX11.so.6")
        t = ctypes.cdll.LoadLibrary("libXtst.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        x.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x, self.t = x, t
        self.d = x.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError("cannot open the display")
        self.root = x.XDefaultRootWindow(self.d)

    def key(self, keysym):
        """Presses and releases a key, as a keyboard would (a grabbed key reaches its grabber)."""
        code = self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(keysym.encode()))
        self.t.XTestFakeKeyEvent(self.d, code, 1, 0)
        self.t.XTestFakeKeyEvent(self.d, code, 0, 0)
        self.x.XSync(self.d, 0)

    def desktop_colour(self, rgb):
        """Paints the root window (24-bit TrueColor) in one colour."""
        self.x.XSetWindowBackground(self.d, self.root, rgb)
        self.x.XClearWindow(self.d, self.root)
        self.x.XSync(self.d, 0)


def run(*cmd):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


def viewable_windows(title):
    """Ids of the viewable windows whose name is exactly title."""
    ids = []
    for line in run("xwininfo", "-root", "-tree").splitlines():
        if f'"{title}"' in line:
            wid = line.split()[0]
            if "Map State: IsViewable" in run("xwininfo", "-id", wid):
                ids.append(wid)
    return ids


def wait_for(seconds, what, check, poll=0.05):
    """Polls check() until it is true; returns its value, or raises with what was awaited."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() >= end:
            raise TimeoutError(f"timeout waiting for {what}")
        time.sleep(poll)
