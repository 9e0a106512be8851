#!/usr/bin/env python3
"""Draws the Zivra icon, a small pocket calculator, and writes into app/resources (or the
folder given):

- the window icon: zivra-16.png, zivra-32.png, zivra-48.png and the multi-image zivra.ico;
- the launcher icon for the desktop's icon theme, from the same design: hicolor/zivra-N.png
  at 16, 22, 24, 32, 48, 64, 128 and 256 pixels and the scalable hicolor/zivra.svg.

Each small size is laid out on whole pixels of its own, so that the edges stay sharp at
16 x 16; only rounded corners are smoothed. 64, 128 and 256 are the 32-pixel layout scaled
by a whole factor, and the SVG is that layout in vector form, so every size shows one
design. Python 3's standard library only, and the output is the same bytes on every run.

    python3 tools/make_icon.py [OUTPUT_FOLDER]
"""

import os
import struct
import sys
import zlib

# The icons live with the program's other resources, not beside this tool.
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "resources")

OUTLINE = (0x1A, 0x23, 0x30)
BODY_TOP = (0x4E, 0x64, 0x80)
BODY_BOTTOM = (0x2A, 0x37, 0x49)
BODY_HIGHLIGHT = (0x72, 0x8A, 0xA8)
LCD = (0xCD, 0xE6, 0xBC)
LCD_SHADE = (0x8F, 0xAD, 0x80)
LCD_INK = (0x22, 0x36, 0x22)
KEY = (0xEE, 0xF1, 0xF5)
KEY_SHADOW = (0xA4, 0xAF, 0xBC)
OPERATOR = (0xF5, 0x9E, 0x2E)
OPERATOR_SHADOW = (0xB9, 0x63, 0x0E)
CLEAR = (0xE2, 0x52, 0x45)
CLEAR_SHADOW = (0x9E, 0x2E, 0x24)

# 3 x 5 and 5 x 7 digits for the display, one string of '#' and '.' per row.
FONT_3X5 = {
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
}
FONT_5X7 = {
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
}

# The layout of each size, in whole pixels; rectangles are (left, top, right, bottom) with
# right and bottom inclusive.
LAYOUTS = {
    16: dict(body=(2, 0, 13, 15), radius=2.0, display=(4, 2, 11, 4), digits=None,
             columns=[4, 7, 10], rows=[6, 9, 12], key=(2, 2), shadow=False, clear=False),
    22: dict(body=(3, 0, 18, 21), radius=2.0, display=(5, 2, 16, 5), digits=None,
             columns=[5, 8, 11, 15], rows=[8, 11, 14, 17], key=(2, 2), shadow=False,
             clear=True),
    24: dict(body=(3, 0, 20, 23), radius=2.5, display=(5, 2, 18, 8), digits=FONT_3X5,
             columns=[5, 9, 13, 17], rows=[11, 14, 17, 20], key=(2, 2), shadow=False,
             clear=True),
    32: dict(body=(3, 1, 28, 30), radius=3.0, display=(6, 4, 25, 10), digits=FONT_3X5,
             columns=[6, 11, 16, 22], rows=[13, 17, 21, 25], key=(4, 3), shadow=True,
             clear=True),
    48: dict(body=(5, 1, 42, 46), radius=4.5, display=(8, 5, 39, 15), digits=FONT_5X7,
             columns=[8, 16, 24, 34], rows=[18, 25, 32, 39], key=(6, 5), shadow=True,
             clear=True),
}

WINDOW_SIZES = (16, 32, 48)
LAUNCHER_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Sizes above 48 are the layout of BASE_SIZE scaled by a whole factor.
BASE_SIZE = 32


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def blend(self, x, y, colour, alpha):
        """Paints colour over pixel (x, y) with coverage alpha (0 to 1)."""
        if alpha <= 0 or not (0 <= x < self.size and 0 <= y < self.size):
            return
        r, g, b, a = self.pixels[y][x]
        src_a = alpha
        dst_a = a / 255.0
        out_a = src_a + dst_a * (1 - src_a)
        mix = []
        for s, d in zip(colour, (r, g, b)):
            value = (s * src_a + d * dst_a * (1 - src_a)) / out_a
            mix.append(int(round(value)))
        self.pixels[y][x] = (*mix, int(round(out_a * 255)))

    def rounded(self, rect, radius, fill):
        """Fills a rectangle with rounded corners; fill gives the colour of each row."""
        left, top, right, bottom = rect
        x0, y0, x1, y1 = left, top, right + 1, bottom + 1
        steps = 8  # samples per pixel and axis where a corner cuts it
        for y in range(top, bottom + 1):
            colour = fill(y)
            for x in range(left, right + 1):
                near_corner = (x < x0 + radius or x + 1 > x1 - radius) and (
                    y < y0 + radius or y + 1 > y1 - radius)
                if not near_corner or radius <= 0:
                    self.blend(x, y, colour, 1.0)
                    continue
                inside = 0
                for sy in range(steps):
                    for sx in range(steps):
                        px = x + (sx + 0.5) / steps
                        py = y + (sy + 0.5) / steps
                        cx = min(max(px, x0 + radius), x1 - radius)
                        cy = min(max(py, y0 + radius), y1 - radius)
                        if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius:
                            inside += 1
                self.blend(x, y, colour, inside / (steps * steps))

    def rect(self, rect, colour):
        left, top, right, bottom = rect
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.blend(x, y, colour, 1.0)


def lerp(a, b, t):
    return tuple(int(round(p + (q - p) * t)) for p, q in zip(a, b))


def layout(size):
    """The layout of one size, with the unit that one pixel of its design takes."""
    if size in LAYOUTS:
        return dict(LAYOUTS[size], unit=1, base=size)
    k = size // BASE_SIZE
    assert k * BASE_SIZE == size, "a scaled size must be a whole multiple of BASE_SIZE"
    lay = LAYOUTS[BASE_SIZE]

    def box(rect):
        left, top, right, bottom = rect
        return (left * k, top * k, (right + 1) * k - 1, (bottom + 1) * k - 1)

    return dict(lay, body=box(lay["body"]), radius=lay["radius"] * k,
                display=box(lay["display"]), columns=[x * k for x in lay["columns"]],
                rows=[y * k for y in lay["rows"]], key=(lay["key"][0] * k, lay["key"][1] * k),
                unit=k, base=BASE_SIZE)


def digit_cells(lay):
    """The lit cells of the shown "123", in the units of the design (one cell a pixel at
    the design's own size), right-aligned as a calculator shows a number."""
    font = lay["digits"]
    dl, dt, dr, db = LAYOUTS[lay["base"]]["display"]
    glyph_w = len(font["1"][0])
    glyph_h = len(font["1"])
    text = "123"
    width = len(text) * glyph_w + (len(text) - 1)
    x = dr - 1 - width
    y = dt + 1 + (db - dt - glyph_h) // 2
    cells = []
    for ch in text:
        for gy, row in enumerate(font[ch]):
            for gx, bit in enumerate(row):
                if bit == "#":
                    cells.append((x + 1 + gx, y + gy))
        x += glyph_w + 1
    return cells


def key_faces(lay):
    """Each key as (rect, face colour, shadow colour): digits light, the last column the
    operators, and "C" first where the size has room for it."""
    kw, kh = lay["key"]
    last = len(lay["columns"]) - 1
    keys = []
    for row, ky in enumerate(lay["rows"]):
        for col, kx in enumerate(lay["columns"]):
            face, shadow = KEY, KEY_SHADOW
            if col == last:
                face, shadow = OPERATOR, OPERATOR_SHADOW
            elif lay["clear"] and row == 0 and col == 0:
                face, shadow = CLEAR, CLEAR_SHADOW
            keys.append(((kx, ky, kx + kw - 1, ky + kh - 1), face, shadow))
    return keys


def draw(size):
    lay = layout(size)
    u = lay["unit"]
    c = Canvas(size)
    left, top, right, bottom = lay["body"]
    radius = lay["radius"]

    # Body: a dark outline around a gradient from a lighter top to a darker bottom.
    c.rounded(lay["body"], radius, lambda y: OUTLINE)
    inner = (left + u, top + u, right - u, bottom - u)
    span = max(1, bottom - top - 2 * u)
    c.rounded(inner, radius - u, lambda y: lerp(BODY_TOP, BODY_BOTTOM, (y - top - u) / span))
    if lay["base"] >= 32:
        # A thin light edge along the top catches the light.
        c.rect((left + int(radius), top + u, right - int(radius), top + 2 * u - 1),
               BODY_HIGHLIGHT)

    # Display strip, shaded along its top and left edges as if set into the body.
    dl, dt, dr, db = lay["display"]
    c.rect(lay["display"], LCD)
    if lay["base"] >= 32:
        c.rect((dl, dt, dr, dt + u - 1), LCD_SHADE)
        c.rect((dl, dt, dl + u - 1, db), LCD_SHADE)
    if not lay["digits"]:
        # Too small for digits: a single stroke at the right reads as a shown "1".
        c.rect((dr - 2 * u + 1, dt, dr - u, db), LCD_INK)
    else:
        for x, y in digit_cells(lay):
            c.rect((x * u, y * u, x * u + u - 1, y * u + u - 1), LCD_INK)

    for rect, face, shadow in key_faces(lay):
        if lay["shadow"]:
            key_radius = u * 1.0 if lay["base"] >= 48 else 0.0
            c.rounded(rect, key_radius, lambda y, b=rect[3], f=face, s=shadow:
                      s if y > b - u else f)
        else:
            c.rect(rect, face)
    return c


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def svg_bytes():
    """The BASE_SIZE layout as vector shapes: the same rectangles, corners and colours as
    the pixel images, so that it scales to any size the desktop asks for."""
    lay = layout(BASE_SIZE)
    left, top, right, bottom = lay["body"]
    radius = lay["radius"]
    span = max(1, bottom - top - 2)
    shapes = []

    def rect(r, colour, rx=0.0):
        x0, y0, x1, y1 = r
        corner = ' rx="%g"' % rx if rx > 0 else ""
        shapes.append('  <rect x="%d" y="%d" width="%d" height="%d"%s fill="%s"/>' %
                      (x0, y0, x1 + 1 - x0, y1 + 1 - y0, corner, colour))

    rect(lay["body"], hex_colour(OUTLINE), radius)
    # Each pixel row takes the gradient's value at its centre.
    gradient = ('  <linearGradient id="body" gradientUnits="userSpaceOnUse" x1="0" y1="%g" '
                'x2="0" y2="%g">\n    <stop offset="0" stop-color="%s"/>\n'
                '    <stop offset="1" stop-color="%s"/>\n  </linearGradient>' %
                (top + 1.5, top + 1.5 + span, hex_colour(BODY_TOP), hex_colour(BODY_BOTTOM)))
    rect((left + 1, top + 1, right - 1, bottom - 1), "url(#body)", radius - 1)
    rect((left + int(radius), top + 1, right - int(radius), top + 1), hex_colour(BODY_HIGHLIGHT))
    dl, dt, dr, db = lay["display"]
    rect(lay["display"], hex_colour(LCD))
    rect((dl, dt, dr, dt), hex_colour(LCD_SHADE))
    rect((dl, dt, dl, db), hex_colour(LCD_SHADE))
    for x, y in digit_cells(lay):
        rect((x, y, x, y), hex_colour(LCD_INK))
    for (kl, kt, kr, kb), face, shadow in key_faces(lay):
        rect((kl, kt, kr, kb - 1), hex_colour(face))
        rect((kl, kb, kr, kb), hex_colour(shadow))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <defs>\n%s\n  </defs>\n%s\n</svg>\n' %
            (BASE_SIZE, BASE_SIZE, BASE_SIZE, BASE_SIZE, gradient, "\n".join(shapes))
            ).encode("ascii")


def png_bytes(canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = canvas.size
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(pixel)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_image(canvas):
    """One image of an .ico file: a 32-bit bitmap with its 1-bit mask, as every reader of
    the format understands."""
    size = canvas.size
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(canvas.pixels):  # bottom-up
        for r, g, b, a in row:
            colour.extend((b, g, r, a))
    mask = bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for row in reversed(canvas.pixels):
        bits = bytearray(row_bytes)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask.extend(bits)
    return header + bytes(colour) + bytes(mask)


def ico_bytes(canvases):
    images = [ico_image(c) for c in canvases]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for canvas, image in zip(canvases, images):
        out.extend(struct.pack("<BBBBHHII", canvas.size % 256, canvas.size % 256, 0, 0, 1, 32,
                               len(image), offset))
        offset += len(image)
    for image in images:
        out.extend(image)
    return bytes(out)


def main():
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.abspath(RESOURCES)
    images = {size: draw(size) for size in sorted(set(WINDOW_SIZES + LAUNCHER_SIZES))}
    for size in WINDOW_SIZES:
        with open(os.path.join(out, "zivra-%d.png" % size), "wb") as f:
            f.write(png_bytes(images[size]))
    with open(os.path.join(out, "zivra.ico"), "wb") as f:
        f.write(ico_bytes([images[size] for size in WINDOW_SIZES]))
    theme = os.path.join(out, "hicolor")
    os.makedirs(theme, exist_ok=True)
    for size in LAUNCHER_SIZES:
        with open(os.path.join(theme, "zivra-%d.png" % size), "wb") as f:
            f.write(png_bytes(images[size]))
    with open(os.path.join(theme, "zivra.svg"), "wb") as f:
        f.write(svg_bytes())


if __name__ == "__main__":
    main()
