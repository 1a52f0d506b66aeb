#!/usr/bin/env python3
"""Writes the desktop icons, data/icons/hicolor/NxN/apps/vantor.png, from the
program's own 16-colour palette and screen font.

Usage: python3 tools/make_icons.py [output-dir]

The icon is a 16 x 16 picture, a menu box's white, light blue and blue frame
around the black of space with the font's 'V' and a few stars, scaled up
pixel for pixel so every size keeps the program's hard-edged look. The PNGs
are indexed, 4 bits a pixel, with the program's palette, as its snapshots are.
"""

import re
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIZES = [16, 32, 48, 64, 128, 256]
BLACK, BLUE, LIGHT_BLUE, YELLOW, WHITE, LIGHT_CYAN = 0, 1, 9, 14, 15, 11


def palette():
    text = (ROOT / "src/platform/surface.cpp").read_text()
    table = re.search(r"palette_rgb\[16\]\s*=\s*\{([^}]*)\}", text).group(1)
    colours = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{6})", table)]
    assert len(colours) == 16
    return colours


def glyph(code):
    text = (ROOT / "src/platform/font8x8.cpp").read_text()
    rows = re.search(r"\{([^}]*)\},\s*// 0x%02X " % code, text).group(1)
    return [int(v, 16) for v in rows.split(",")]


def picture():
    p = [[BLACK] * 16 for _ in range(16)]
    for ring, colour in enumerate([WHITE, LIGHT_BLUE, BLUE]):
        for i in range(ring, 16 - ring):
            p[ring][i] = p[15 - ring][i] = p[i][ring] = p[i][15 - ring] = colour
    for y, bits in enumerate(glyph(ord("V"))):
        for x in range(8):
            if bits & (0x80 >> x):
                p[4 + y][4 + x] = YELLOW
    for x, y in [(4, 3), (11, 4), (12, 10), (3, 12)]:
        p[y][x] = LIGHT_CYAN
    return p


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels, colours):
    size = len(pixels)
    raw = b""
    for row in pixels:
        line = bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
        raw += b"\x00" + line
    plte = b"".join(struct.pack(">I", c)[1:] for c in colours)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", plte)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "data/icons"
    small, colours = picture(), palette()
    for size in SIZES:
        k = size // 16
        big = [[small[y // k][x // k] for x in range(size)] for y in range(size)]
        target = out / "hicolor" / f"{size}x{size}" / "apps" / "vantor.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(png(big, colours))


if __name__ == "__main__":
    main()
