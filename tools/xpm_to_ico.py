#!/usr/bin/env python3
"""Writes a Windows icon (.ico) from an XPM picture, pixel for pixel.

    xpm_to_ico.py <picture.xpm> <icon.ico>

The icon holds one image of the XPM's size in 4 bits per pixel: the 16
colours of Windows' classic palette, the one every version of Windows draws
the same, plus the AND mask that makes the XPM's "None" pixels transparent.
A colour outside that palette is an error rather than a silent approximation,
so the icon always shows exactly what the XPM shows. Python's standard
library only: the build runs it wherever it has a Python 3.
"""

import re
import struct
import sys

# Windows' 16-colour palette in its own order (the VGA colours).
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
TRANSPARENT = None


class XpmError(Exception):
    pass


def read_xpm(text):
    """Returns (width, height, rows), each row a list of 0xRRGGBB or None."""
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', re.sub(r"/\*.*?\*/", "", text, flags=re.S))
    if not strings:
        raise XpmError("no XPM strings found")
    values = strings[0].split()
    if len(values) < 4:
        raise XpmError(f"bad XPM header {strings[0]!r}")
    width, height, ncolors, cpp = (int(value) for value in values[:4])
    if len(strings) < 1 + ncolors + height:
        raise XpmError(f"expected {ncolors} colours and {height} rows")
    colours = {}
    for line in strings[1:1 + ncolors]:
        key, rest = line[:cpp], line[cpp:].split()
        # Pairs of a context (c, m, g4, g, s) and its value; the colour
        # context "c" is the one a colour display uses.
        pairs = dict(zip(rest[0::2], rest[1::2]))
        if "c" not in pairs:
            raise XpmError(f"colour {key!r} has no c value")
        value = pairs["c"]
        if value.lower() == "none":
            colours[key] = TRANSPARENT
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            colours[key] = int(value[1:], 16)
        else:
            raise XpmError(f"colour {key!r} is {value!r}, not #RRGGBB or None")
    rows = []
    for y, line in enumerate(strings[1 + ncolors:1 + ncolors + height]):
        if len(line) != width * cpp:
            raise XpmError(f"row {y} has {len(line)} characters, not {width * cpp}")
        try:
            rows.append([colours[line[x:x + cpp]] for x in range(0, len(line), cpp)])
        except KeyError as error:
            raise XpmError(f"row {y} uses the undefined colour {error}") from None
    return width, height, rows


def ico_bytes(width, height, rows):
    """One 4-bit image with its AND mask, in the .ico container."""
    if not (1 <= width <= 256 and 1 <= height <= 256):
        raise XpmError(f"{width} x {height} is too large for an icon")
    indices = []
    for y, row in enumerate(rows):
        for x, colour in enumerate(row):
            if colour is TRANSPARENT:
                indices.append(None)
            elif colour in PALETTE:
                indices.append(PALETTE.index(colour))
            else:
                raise XpmError(f"pixel ({x}, {y}) is #{colour:06X}, not one of the 16 colours")

    def stride(bits):  # each bitmap row is padded to whole 32-bit words
        return (width * bits + 31) // 32 * 4

    colour_rows, mask_rows = [], []
    for y in range(height):  # bitmaps are stored bottom row first
        row = indices[y * width:(y + 1) * width]
        # Transparent pixels are black in the colour image: Windows ANDs the
        # screen with the mask, then XORs the colour image onto it.
        nibbles = [0 if index is None else index for index in row]
        nibbles += [0] * (stride(4) * 2 - width)
        colour_rows.append(bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2)))
        bits = [1 if index is None else 0 for index in row] + [0] * (stride(1) * 8 - width)
        mask_rows.append(bytes(
            sum(bit << (7 - j) for j, bit in enumerate(bits[i:i + 8])) for i in range(0, len(bits), 8)))
    pixels = b"".join(reversed(colour_rows)) + b"".join(reversed(mask_rows))

    palette = b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in PALETTE)
    # BITMAPINFOHEADER: the height counts the colour image and the mask.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(pixels), 0, 0, 16, 0)
    image = header + palette + pixels
    # ICONDIR, then its one ICONDIRENTRY (a size of 256 is written as 0).
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image),
                        len(directory) + 16)
    return directory + entry + image


def main(argv):
    if len(argv) != 3:
        print("usage: xpm_to_ico.py <picture.xpm> <icon.ico>", file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="ascii") as source:
            icon = ico_bytes(*read_xpm(source.read()))
    except (OSError, UnicodeError, ValueError, XpmError) as error:
        print(f"xpm_to_ico: {argv[1]}: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as output:
        output.write(icon)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
