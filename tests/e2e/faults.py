#!/usr/bin/python3
"""Helpers of the end-to-end fault cases (e2e.sh, the cases fault_*).

  faults.py stop-at-temp FOLDER PID READYFILE   watch FOLDER; create READYFILE once watching; when
                                                a file whose name ends in ".tmp" is created there,
                                                stop process PID (SIGSTOP) at once and print the
                                                name; exit 1 when none comes within 15 s
  faults.py fickle-owner TYPE READYFILE         take the clipboard offering the type TYPE, create
                                                READYFILE, answer requests for its types, and end
                                                without answering as soon as the picture itself
                                                is asked for (its owner gone in the middle of a
                                                paste)
"""
import ctypes
import os
import select
import signal
import struct
import sys
import time

from x11check import XEvent, xlib

IN_CREATE = 0x100


class NotifyEvent(ctypes.Structure):
    """XSelectionEvent: the answer to a selection request."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class NotifyUnion(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselection", NotifyEvent), ("pad", ctypes.c_long * 24)]


def stop_at_temp(folder, pid, readyfile):
    libc = ctypes.CDLL(None, use_errno=True)
    fd = libc.inotify_init1(os.O_CLOEXEC)
    if fd < 0 or libc.inotify_add_watch(fd, folder.encode(), IN_CREATE) < 0:
        sys.exit(f"cannot watch {folder}: {os.strerror(ctypes.get_errno())}")
    open(readyfile, "w").close()
    end = time.monotonic() + 15
    while time.monotonic() < end:
        if not select.select([fd], [], [], 0.1)[0]:
            continue
        data = os.read(fd, 65536)
        offset = 0
        while offset < len(data):
            _, _, _, length = struct.unpack_from("iIII", data, offset)
            name = data[offset + 16:offset + 16 + length].rstrip(b"\0").decode()
            offset += 16 + length
            if name.endswith(".tmp"):
                os.kill(int(pid), signal.SIGSTOP)
                print(name)
                return
    sys.exit(1)


def fickle_owner(mime, readyfile):
    x = xlib()
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit(2)
    atom = lambda name: x.XInternAtom(d, name.encode(), 0)
    clipboard, targets, atom_type, picture = atom("CLIPBOARD"), atom("TARGETS"), atom("ATOM"), atom(mime)
    me = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(d, clipboard, me, 0)  # CurrentTime
    if x.XGetSelectionOwner(d, clipboard) != me:
        sys.exit("cannot take the clipboard")
    x.XFlush(d)
    open(readyfile, "w").close()
    ev = XEvent()
    while True:
        x.XNextEvent(d, ctypes.byref(ev))
        if ev.type != 30:  # SelectionRequest
            continue
        request = ev.xselection
        if request.target == picture:
            os._exit(0)  # gone with the request unanswered; the server drops the ownership
        reply = NotifyUnion()
        notify = reply.xselection
        notify.type = 31  # SelectionNotify
        notify.requestor = request.requestor
        notify.selection, notify.target, notify.time = request.selection, request.target, request.time
        notify.property = 0
        if request.target == targets:
            offered = (ctypes.c_ulong * 2)(targets, picture)
            x.XChangeProperty(d, request.requestor, request.property, atom_type, 32, 0, offered, 2)
            notify.property = request.property
        x.XSendEvent(d, request.requestor, 0, 0, ctypes.byref(reply))
        x.XFlush(d)


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "stop-at-temp":
        stop_at_temp(*args)
    elif cmd == "fickle-owner":
        fickle_owner(*args)
    else:
        sys.exit(__doc__)
