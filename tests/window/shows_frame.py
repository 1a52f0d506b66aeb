#!/usr/bin/env python3
"""Exits 0 when an X11 window shows an indexed PNG, centred at a whole scale:
every pixel in the palette colour of its screen pixel and the letterbox black,
except under the pointer, where something must be drawn.
Usage: shows_frame.py WINDOW PNG SCALE [POINTER_X POINTER_Y] (no pointer: none shown)"""
import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from same_pixels import read  # noqa: E402

ARROW_W, ARROW_H = 12, 19  # the pointer's box, in screen pixels


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_long * 32)]


def grab(window):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(XWindowAttributes)]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    attributes = XWindowAttributes()
    x.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    w, h = attributes.width, attributes.height
    image = x.XGetImage(display, window, 0, 0, w, h, 0xFFFFFFFF, 2).contents  # ZPixmap
    if image.bits_per_pixel != 32 or image.red_mask != 0xFF0000 or image.blue_mask != 0xFF:
        sys.exit("the window's pixels are not 32-bit RGB")
    data = ctypes.string_at(image.data, image.bytes_per_line * h)
    rows = []
    for y in range(h):
        line = data[y * image.bytes_per_line:y * image.bytes_per_line + 4 * w]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, 4 * w, 4)])
    return w, h, rows


def main():
    window, png, scale = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    pointer = tuple(map(int, sys.argv[4:6])) if len(sys.argv) > 5 else None
    px, py = pointer or (-ARROW_W, -ARROW_H)
    width, height, palette, indices = read(png)
    colours = [tuple(palette[3 * i:3 * i + 3]) for i in range(len(palette) // 3)]
    w, h, shown = grab(window)
    left, top = (w - width * scale) // 2, (h - height * scale) // 2
    under_pointer = 0
    for y in range(h):
        for x in range(w):
            sx, sy = (x - left) // scale, (y - top) // scale
            on_picture = 0 <= sx < width and 0 <= sy < height
            want = colours[indices[sy][sx]] if on_picture else (0, 0, 0)
            if on_picture and px <= sx < px + ARROW_W and py <= sy < py + ARROW_H:
                under_pointer += shown[y][x] != want
            elif shown[y][x] != want:
                sys.exit(f"window pixel ({x}, {y}) is {shown[y][x]}, not {want}")
    if pointer and under_pointer == 0:
        sys.exit(f"no pointer drawn at ({px}, {py})")


if __name__ == "__main__":
    main()
