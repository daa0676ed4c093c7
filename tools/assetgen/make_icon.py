#!/usr/bin/env python3
"""Writes resources/drizsave.ico: the program icon, drawn here in code.

Three falling streams of glyph-like marks on black, brightest at the head, at
32 x 32 and 16 x 16 pixels in 32-bit colour. The output is deterministic.
"""
import struct
import sys


def glyph_rain(size):
    """Rows of BGRA pixels, top row first."""
    pixels = [[(0, 0, 0, 255)] * size for _ in range(size)]
    cell = max(size // 8, 2)
    streams = [(1, 0.45), (4, 0.95), (6, 0.7)]  # (column in cells, head as a fraction of the height)
    for column, head in streams:
        head_row = int(head * size)
        for y in range(0, head_row + 1):
            brightness = 255 if head_row - y < cell else int(60 + 150 * y / max(head_row, 1))
            x0 = column * cell
            # A glyph mark: a broken vertical bar with a notch every other cell.
            if (y // cell) % 2 == 0 or (y % cell) != cell - 1:
                for x in range(x0, min(x0 + cell - (1 if size > 16 else 0), size)):
                    notch = (y // cell + x) % 3 == 0 and head_row - y >= cell
                    if notch:
                        continue
                    green = brightness
                    other = 255 if head_row - y < cell else brightness // 5
                    pixels[y][x] = (other, green, other, 255)
    return pixels


def icon_image(size):
    rows = glyph_rain(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes(c for px in row for c in px) for row in reversed(rows))
    mask_row = ((size + 31) // 32) * 4
    and_mask = bytes(mask_row * size)
    return header + xor + and_mask


def main(path):
    sizes = [32, 16]
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/drizsave.ico")
