#!/usr/bin/env python3
"""Drops paths on an X11 window as a file manager does, by the XDND protocol:
enter, position, drop, then the text/uri-list of the paths when the window asks
for it, until the window says it is finished.
Usage: x11_drop.py WINDOW PATH..."""
import ctypes
import os
import select
import sys
import time
import urllib.parse

Window = Atom = ctypes.c_ulong
CLIENT_MESSAGE, SELECTION_REQUEST, SELECTION_NOTIFY = 33, 30, 31


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", Window), ("requestor", Window),
                ("selection", Atom), ("target", Atom), ("property", Atom), ("time", ctypes.c_ulong)]


class Selection(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("xselectionrequest", SelectionRequest),
                ("xselection", Selection), ("pad", ctypes.c_long * 24)]


def xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = Atom
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XDefaultRootWindow.restype = Window
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = Window
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, ctypes.c_ulong]
    x.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_char_p, ctypes.c_int]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def main():
    target = int(sys.argv[1])
    uris = "".join("file://" + urllib.parse.quote(os.path.abspath(p)) + "\r\n" for p in sys.argv[2:])
    x = xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    atom = lambda name: x.XInternAtom(display, name.encode(), 0)  # noqa: E731
    source = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(display, atom("XdndSelection"), source, 0)

    def send(kind, *data):
        e = XEvent()
        e.xclient.type = CLIENT_MESSAGE
        e.xclient.window = target
        e.xclient.message_type = atom(kind)
        e.xclient.format = 32
        for i, d in enumerate(data):
            e.xclient.data[i] = d
        x.XSendEvent(display, target, 0, 0, ctypes.byref(e))
        x.XFlush(display)

    uri_list = atom("text/uri-list")
    send("XdndEnter", source, 5 << 24, uri_list, 0, 0)
    send("XdndPosition", source, 0, (100 << 16) | 100, 0, atom("XdndActionCopy"))
    send("XdndDrop", source, 0, 0)

    deadline = time.monotonic() + 10
    fd = x.XConnectionNumber(display)
    while time.monotonic() < deadline:
        if not x.XPending(display):
            select.select([fd], [], [], 0.1)
            continue
        e = XEvent()
        x.XNextEvent(display, ctypes.byref(e))
        if e.type == SELECTION_REQUEST:
            r = e.xselectionrequest
            data = uris.encode()
            x.XChangeProperty(display, r.requestor, r.property, r.target, 8, 0, data, len(data))
            reply = XEvent()
            reply.xselection.type = SELECTION_NOTIFY
            reply.xselection.requestor = r.requestor
            reply.xselection.selection = r.selection
            reply.xselection.target = r.target
            reply.xselection.property = r.property
            reply.xselection.time = r.time
            x.XSendEvent(display, r.requestor, 0, 0, ctypes.byref(reply))
            x.XFlush(display)
        elif e.type == CLIENT_MESSAGE and e.xclient.message_type == atom("XdndFinished"):
            x.XCloseDisplay(display)
            return
    sys.exit("the window did not finish the drop")


if __name__ == "__main__":
    main()
