#!/usr/bin/env python3
"""Exits 0 when two indexed PNG files hold the same picture: the same size,
the same palette and the same colour index in every pixel."""
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette, header = 8, b"", b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    if colour_type != 3 or interlace != 0 or depth not in (1, 2, 4, 8):
        raise ValueError(f"{path}: not a plain indexed PNG")
    raw = zlib.decompress(idat)
    stride = (width * depth + 7) // 8
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - 1] if i else 0
            b, c = previous[i], previous[i - 1] if i else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 255
        per_byte, mask = 8 // depth, (1 << depth) - 1
        rows.append([(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask
                     for x in range(width)])
        previous = line
    return width, height, palette, rows


def main():
    a, b = read(sys.argv[1]), read(sys.argv[2])
    if a[:2] != b[:2]:
        sys.exit(f"sizes differ: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
    if a[2] != b[2]:
        sys.exit("palettes differ")
    for y, (row_a, row_b) in enumerate(zip(a[3], b[3])):
        for x, (p, q) in enumerate(zip(row_a, row_b)):
            if p != q:
                sys.exit(f"first difference at ({x}, {y}): {p} and {q}")


if __name__ == "__main__":
    main()
