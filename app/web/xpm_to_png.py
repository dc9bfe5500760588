#!/usr/bin/env python3
"""Writes a PNG of an XPM picture, each pixel a square of SCALE x SCALE.

    xpm_to_png.py <picture.xpm> <SCALE> <picture.png> [<SIZE> <#RRGGBB>]

The page's icons for its web app manifest, from the program's one icon
(app/icon/speed.xpm, read as tools/xpm_to_ico.py reads it): scaled by whole
pixels, so the icon keeps its sharp edges, with the XPM's "None" pixels
transparent. With SIZE and a colour, the picture is centred on an opaque
square of SIZE x SIZE pixels of that colour: an icon that a phone's home
screen crops to its own shape (a maskable icon keeps what matters within
the middle 80 %) or lays on black where it is transparent (an iPhone's).
The same XPM gives the same bytes. Python's standard library only.
"""

import pathlib
import re
import struct
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import xpm_to_ico  # noqa: E402  (found through the line above)


def on_square(rows, size, background):
    """`rows` centred on a size x size square of `background`, in scaled pixels."""
    height, width = len(rows), len(rows[0]) if rows else 0
    if width > size or height > size:
        raise ValueError(f"a {width} x {height} picture is larger than {size} x {size}")
    left, top = (size - width) // 2, (size - height) // 2
    square = [[background] * size for _ in range(size)]
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if pixel is not None:
                square[top + y][left + x] = pixel
    return square


def scaled(rows, scale):
    """Each pixel of `rows` as a square of scale x scale."""
    return [[pixel for pixel in row for _ in range(scale)] for row in rows for _ in range(scale)]


def png_bytes(rows):
    """An 8-bit RGBA PNG of the rows (0xRRGGBB or None)."""
    lines = []
    for row in rows:
        line = bytearray([0])  # filter type None
        for pixel in row:
            line += b"\0\0\0\0" if pixel is None else pixel.to_bytes(3, "big") + b"\xff"
        lines.append(bytes(line))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) not in (4, 6) or (len(argv) == 6 and not re.fullmatch(r"#[0-9A-Fa-f]{6}", argv[5])):
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    _, _, rows = xpm_to_ico.read_xpm(pathlib.Path(argv[1]).read_text(encoding="ascii"))
    rows = scaled(rows, int(argv[2]))
    if len(argv) == 6:
        rows = on_square(rows, int(argv[4]), int(argv[5][1:], 16))
    pathlib.Path(argv[3]).write_bytes(png_bytes(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
