#!/usr/bin/env python3
"""Draws the program icon (axes and two curves on a white card) and writes corvane.ico.

Run from anywhere: python3 resources/make_icon.py
Each image is a 32-bit BGRA bitmap with its AND mask, at 16, 32 and 48 pixels.
"""
import math
import pathlib
import struct

SIZES = (16, 32, 48)
CARD = (255, 255, 255, 255)
EDGE = (96, 96, 96, 255)
AXIS = (0, 0, 0, 255)
SINE = (220, 0, 0, 255)
PARABOLA = (0, 70, 230, 255)
CLEAR = (0, 0, 0, 0)


def draw(size):
    """Returns rows top-down of (r, g, b, a) tuples."""
    px = [[CLEAR] * size for _ in range(size)]
    last = size - 1
    for y in range(size):
        for x in range(size):
            on_edge = x in (0, last) or y in (0, last)
            px[y][x] = EDGE if on_edge else CARD
    centre = size // 2
    for i in range(1, last):
        px[centre][i] = AXIS
        px[i][centre] = AXIS
    thick = 1 if size < 32 else 2

    def curve(function, colour):
        previous = None
        for step in range(4 * size):
            u = step / (4 * size - 1)          # 0..1 across the card
            x = 1 + u * (size - 3)
            y = centre - function(2 * u - 1) * (size / 2 - 3)
            point = (int(round(x)), int(round(y)))
            if point != previous:
                for dy in range(thick):
                    for dx in range(thick):
                        cx, cy = point[0] + dx, point[1] + dy
                        if 0 < cx < last and 0 < cy < last:
                            px[cy][cx] = colour
            previous = point

    curve(lambda v: v * v * 1.8 - 0.9, PARABOLA)
    curve(lambda v: math.sin(v * math.pi * 1.5), SINE)
    return px


def image_bytes(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):                # bitmaps run bottom-up
        for r, g, b, a in row:
            colour += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def main():
    images = [image_bytes(size) for size in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    target = pathlib.Path(__file__).with_name("corvane.ico")
    target.write_bytes(bytes(out))


if __name__ == "__main__":
    main()
