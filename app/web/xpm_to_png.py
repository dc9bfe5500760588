#!/usr/bin/env python3
"""Writes a PNG of an XPM picture, each pixel a square of SCALE x SCALE.

    xpm_to_png.py <picture.xpm> <SCALE> <picture.png>

The page's icons for its web app manifest, from the program's one icon
(app/icon/speed.xpm, read as tools/xpm_to_ico.py reads it): scaled by whole
pixels, so the icon keeps its sharp edges, with the XPM's "None" pixels
transparent. The same XPM gives the same bytes. Python's standard library
only.
"""

import pathlib
import struct
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import xpm_to_ico  # noqa: E402  (found through the line above)


def png_bytes(width, height, rows, scale):
    """An 8-bit RGBA PNG of the rows (0xRRGGBB or None), each pixel scale x scale."""
    lines = []
    for row in rows:
        line = bytearray([0])  # filter type None
        for pixel in row:
            rgba = b"\0\0\0\0" if pixel is None else pixel.to_bytes(3, "big") + b"\xff"
            line += rgba * scale
        lines.extend([bytes(line)] * scale)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    width, height, rows = xpm_to_ico.read_xpm(pathlib.Path(argv[1]).read_text(encoding="ascii"))
    pathlib.Path(argv[3]).write_bytes(png_bytes(width, height, rows, int(argv[2])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
