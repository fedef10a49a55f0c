#!/usr/bin/env python3
"""Draws every picture of simpv.

Run it from anywhere (paths are taken from this file's place in the tree):

    python3 data/pictures/make_pictures.py

It writes the toolbar and window pictures as XPM sources in app/pictures/,
and the two disclaimer pictures shown at start-up as PNG files in
data/pictures/. The XPM files need nothing but Python; the PNG files need
ImageMagick's `convert` and the DejaVu fonts (Debian packages imagemagick
and fonts-dejavu-core). Pass --xpm-only to skip the PNG files.

The output only depends on this script, so running it again gives the same
files byte for byte.
"""

import math
import os
import random
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
XPM_DIR = os.path.join(ROOT, "app", "pictures")
PNG_DIR = HERE
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

NONE = "None"

# Characters usable as colour keys in an XPM: no quote, no backslash.
KEY_CHARS = (" .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890"
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`")


def hex_colour(r, g, b):
    return "#%02X%02X%02X" % (r, g, b)


# ---------------------------------------------------------------------------
# XPM output
# ---------------------------------------------------------------------------

def write_xpm(name, pixels, cpp, keys=None, comment=""):
    """Writes app/pictures/NAME.xpm.

    pixels is a list of rows, each a list of colours ("#RRGGBB" or "None").
    keys optionally maps a colour to the key to use for it (cpp characters);
    colours without a key get one in order of first appearance.
    """
    height = len(pixels)
    width = len(pixels[0])
    assert all(len(row) == width for row in pixels), name
    keys = dict(keys or {})
    taken = set(keys.values())
    assert all(len(k) == cpp for k in taken), name
    free = (a + b if cpp == 2 else a for a in KEY_CHARS
            for b in (KEY_CHARS if cpp == 2 else "x"))
    order = []
    for row in pixels:
        for colour in row:
            if colour not in order:
                order.append(colour)
    for colour in order:
        if colour not in keys:
            key = next(free)
            while key in taken:
                key = next(free)
            keys[colour] = key
            taken.add(key)
    lines = ["/* XPM */"]
    if comment:
        lines.append("/* %s */" % comment)
    lines.append("static const char* const %s_xpm[] = {" % name)
    lines.append('"%d %d %d %d",' % (width, height, len(order), cpp))
    for colour in order:
        lines.append('"%s c %s",' % (keys[colour], colour))
    body = ['"%s"' % "".join(keys[c] for c in row) for row in pixels]
    lines.append(",\n".join(body))
    lines.append("};")
    path = os.path.join(XPM_DIR, name + ".xpm")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return path


def from_grid(grid, palette):
    """Turns rows of letters into rows of colours through palette."""
    return [[palette[ch] for ch in row] for row in grid]


def grid_keys(palette, cpp):
    """Keeps the grid's own letters as XPM keys (doubled when cpp is 2)."""
    return {colour: ch * cpp for ch, colour in palette.items()}


# ---------------------------------------------------------------------------
# Small pictures, drawn pixel by pixel
# ---------------------------------------------------------------------------

SOLEIL = [
    "~~~~~~~YY~~~~~~~",
    "~~~~~~~YY~~~~~~~",
    "~~Y~~~~YY~~~~Y~~",
    "~~~Y~~~~~~~~Y~~~",
    "~~~~~~OOOO~~~~~~",
    "~~~~~OYYYYO~~~~~",
    "~~~~OYWWYYYO~~~~",
    "YYY~OYWYYYYO~YYY",
    "YYY~OYYYYYyO~YYY",
    "~~~~OYYYYyyO~~~~",
    "~~~~~OYyyyO~~~~~",
    "~~~~~~OOOO~~~~~~",
    "~~~Y~~~~~~~~Y~~~",
    "~~Y~~~~YY~~~~Y~~",
    "~~~~~~~YY~~~~~~~",
    "~~~~~~~YY~~~~~~~",
]
SOLEIL_COLOURS = {
    "~": "#3A7BD5",   # sky
    "Y": "#FFE033",   # sun and rays
    "y": "#F5C400",   # sun, shaded side
    "W": "#FFF8C0",   # sun, glint
    "O": "#E08A00",   # sun rim
}

# The open folder; the Save picture reuses it with an arrow on top.
FOLDER = [
    "................",
    "................",
    "................",
    ".KKKK...........",
    "KYYYYK..........",
    "KYYYYYKKKKKKKKK.",
    "KYyyyyyyyyyyyyK.",
    "KYyyyyyyyyyyyyK.",
    "KYyyKKKKKKKKKKKK",
    "KYyKLLLLLLLLLLLK",
    "KYyKYYYYYYYYYYK.",
    "KYKYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYYK.",
    "KKYYYYYYYYYYYK..",
    "KKKKKKKKKKKKKK..",
    "................",
]
FOLDER_COLOURS = {
    ".": NONE,
    "K": "#6B4700",   # outline
    "Y": "#FFCC33",   # folder
    "y": "#D99A00",   # inside of the folder
    "L": "#FFE899",   # lit edge of the front flap
    "D": "#1C2A5C",   # arrow
}

SAVE_ARROW = [
    "..........DD....",
    "..........DD....",
    "..........DD....",
    "..........DD....",
    ".......DDDDDDDD.",
    "........DDDDDD..",
    ".........DDDD...",
    "..........DD....",
]

PRINTER = [
    "YYYYKKKKKKKKYYYY",
    "YYYYKWWWWWWKYYYY",
    "YYYYKWkkkkWKYYYY",
    "YYYYKWWWWWWKYYYY",
    "YKKKKKKKKKKKKKKY",
    "YKLLLLLLLLLLLLKY",
    "YKGGGGGGGGGgGGKY",
    "YKGGGGGGGGGGGGKY",
    "YKDDDDDDDDDDDDKY",
    "YKKKWWWWWWWWKKKY",
    "YYYKWkkkkkkWKYYY",
    "YYYKWWWWWWWWKYYY",
    "YYYKKKKKKKKKKYYY",
    "YYYYYYYYYYYYYYYY",
]
PRINTER_COLOURS = {
    "Y": "#FFE27A",   # ground
    "K": "#262626",   # outline
    "W": "#FFFFFF",   # paper
    "k": "#7A86A8",   # printed lines
    "L": "#DADADA",   # top of the printer
    "G": "#A6A6A6",   # body
    "g": "#22B14C",   # power light
    "D": "#5A5A5A",   # paper slot
}

FLAG_FR = [
    "................",
    "KKKKKKKKKKKKKKKK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KBBBBKWWWWKRRRRK",
    "KKKKKKKKKKKKKKKK",
    "................",
]
FLAG_FR_COLOURS = {
    ".": NONE,
    "K": "#000000",
    "B": "#0033A0",
    "W": "#FFFFFF",
    "R": "#E1000F",
}

FLAG_EN = [
    "................",
    "KKKKKKKKKKKKKKKK",
    "KBBBBBBBRRRRRRRK",
    "KBoBoBoBWWWWWWWK",
    "KBBoBoBBRRRRRRRK",
    "KBoBoBoBWWWWWWWK",
    "KBBoBoBBRRRRRRRK",
    "KBoBoBoBWWWWWWWK",
    "KBBBBBBBRRRRRRRK",
    "KWWWWWWWWWWWWWWK",
    "KRRRRRRRRRRRRRRK",
    "KWWWWWWWWWWWWWWK",
    "KRRRRRRRRRRRRRRK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
    "................",
]
FLAG_EN_COLOURS = {
    ".": NONE,
    "K": "#404040",
    "B": "#1F3A8A",   # canton
    "o": "#FFF3A6",   # dots
    "W": "#FFFFFF",
    "R": "#C8102E",
}

HELP = [
    "WWWWWOOOOOOWWWWW",
    "WWWWOYYYYYYOWWWW",
    "WWWOYYOOOOYYOWWW",
    "WWWOYYOWWOYYOWWW",
    "WWWWOOWWWOYYOWWW",
    "WWWWWWWWOYYOWWWW",
    "WWWWWWWOYYOWWWWW",
    "WWWWWWOYYOWWWWWW",
    "WWWWWWOYYOWWWWWW",
    "WWWWWWOYYOWWWWWW",
    "WWWWWWOOOOWWWWWW",
    "WWWWWWWWWWWWWWWW",
    "WWWWWWOOOOWWWWWW",
    "WWWWWWOYYOWWWWWW",
    "WWWWWWOYYOWWWWWW",
    "WWWWWWOOOOWWWWWW",
]
HELP_COLOURS = {
    "W": "#FFFFFF",
    "Y": "#FFD21A",   # question mark
    "O": "#9A6200",   # its outline
}

QUIT = [
    "GGGGGGGGGGGGGGGG",
    "GwwwwwwwwwwwwwwG",
    "GwFFFFFFFFFwwwwG",
    "GwFLLLLLPPFwwwwG",
    "GwFLLLLLPPFwwwwG",
    "GwFLLLLLLLFwwwwG",
    "GwFLLLLPPPFwwwwG",
    "GwFLLLPPPPPwwwwG",
    "GwFLLPLPPLFPwwwG",
    "GwFLLLLPPLFwwwwG",
    "GwFLLLPPPPFwwwwG",
    "GwFLLPPLLPPwwwwG",
    "GwFLLPLLLLPPwwwG",
    "GwFLPPLLLLFPPwwG",
    "GwFFFFFFFFFwwwwG",
    "GGGGGGGGGGGGGGGG",
]
QUIT_COLOURS = {
    "G": "#2E9E3E",   # border
    "w": "#F2F2F2",   # wall
    "F": "#7A4A1E",   # door frame
    "L": "#FFF1A8",   # light through the doorway
    "P": "#1E2A40",   # the one leaving
}


def overlay(base, top, transparent="."):
    out = [list(row) for row in base]
    for y, row in enumerate(top):
        for x, ch in enumerate(row):
            if ch != transparent:
                out[y][x] = ch
    return ["".join(row) for row in out]


# ---------------------------------------------------------------------------
# Report: a grey pie chart with one slice pulled out
# ---------------------------------------------------------------------------

def draw_pie():
    white, rim, body, slice_ = "#FFFFFF", "#464646", "#8C8C8C", "#D2D2D2"
    r = 6.4

    def in_body(x, y):      # three quarters of a disc round (7, 9)
        return (x - 7) ** 2 + (y - 9) ** 2 <= r * r and not (x > 7 and y < 9)

    def in_slice(x, y):     # the top right quarter, moved up and right
        return (x - 8) ** 2 + (y - 8) ** 2 <= r * r and x > 8 and y < 8

    def coverage(test, px, py, n=8):
        hits = sum(test(px + (i + 0.5) / n, py + (j + 0.5) / n)
                   for i in range(n) for j in range(n))
        return hits / (n * n)

    size = 16
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            colour = white
            for test, fill in ((in_body, body), (in_slice, slice_)):
                cx, cy = px + 0.5, py + 0.5
                if test(cx, cy):
                    edge = any(not test(cx + dx, cy + dy)
                               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                    colour = rim if edge else fill
                else:
                    # soften the round edge with a pale grey where the disc
                    # covers part of the pixel
                    c = coverage(test, px, py)
                    if c > 0.2 and colour == white:
                        g = int(round(255 - (255 - 0x46) * min(1.0, c * 1.3)))
                        g = (g // 16) * 16 + 8
                        colour = hex_colour(g, g, g)
            row.append(colour)
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------
# About window: a pencil sketch of the Sun over a panel on its stand
# ---------------------------------------------------------------------------

class Sketch:
    """A sheet of paper; strokes add graphite, never remove it."""

    def __init__(self, width, height, seed):
        self.w, self.h = width, height
        self.ink = [[0.0] * width for _ in range(height)]
        self.rng = random.Random(seed)
        # the paper's tooth: graphite sticks better on some grains than others
        self.tooth = [[0.65 + 0.35 * self.rng.random() for _ in range(width)]
                      for _ in range(height)]

    def _lay(self, layer):
        for (x, y), a in layer.items():
            a *= self.tooth[y][x]
            self.ink[y][x] = 1.0 - (1.0 - self.ink[y][x]) * (1.0 - a)

    def _dab(self, layer, x, y, radius, strength, inside=None):
        for py in range(int(math.floor(y - radius - 1)), int(math.ceil(y + radius + 1)) + 1):
            for px in range(int(math.floor(x - radius - 1)), int(math.ceil(x + radius + 1)) + 1):
                if not (0 <= px < self.w and 0 <= py < self.h):
                    continue
                if inside is not None and not inside(px + 0.5, py + 0.5):
                    continue
                d = math.hypot(px + 0.5 - x, py + 0.5 - y)
                a = strength * max(0.0, min(1.0, radius + 0.5 - d))
                if a > layer.get((px, py), 0.0):
                    layer[(px, py)] = a

    def path(self, points, strength=0.45, radius=0.45, wobble=0.35, inside=None):
        """One stroke through points, with a slight tremor and uneven pressure."""
        layer = {}
        phase = self.rng.random() * 6.28
        bend = [(self.rng.uniform(-wobble, wobble), self.rng.uniform(-wobble, wobble))
                for _ in points]
        total = 0.0
        for (x0, y0), (x1, y1), (b0x, b0y), (b1x, b1y) in zip(points, points[1:], bend, bend[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            steps = max(2, int(length / 0.3))
            for i in range(steps + 1):
                t = i / steps
                sway = math.sin(math.pi * t)
                x = x0 + (x1 - x0) * t + (b0x * (1 - t) + b1x * t) * sway
                y = y0 + (y1 - y0) * t + (b0y * (1 - t) + b1y * t) * sway
                pressure = 0.8 + 0.2 * math.sin(phase + (total + length * t) * 0.35)
                self._dab(layer, x, y, radius, strength * pressure, inside)
            total += length
        self._lay(layer)

    def line(self, a, b, strength=0.45, radius=0.45, overshoot=0.8, twice=True, inside=None):
        """A straight stroke; drawn twice, slightly off, as a quick hand does."""
        ax, ay = a
        bx, by = b
        length = math.hypot(bx - ax, by - ay) or 1.0
        ux, uy = (bx - ax) / length, (by - ay) / length
        for k in range(2 if twice else 1):
            o0 = self.rng.uniform(0.0, overshoot)
            o1 = self.rng.uniform(0.0, overshoot)
            nx, ny = -uy * self.rng.uniform(-0.4, 0.4), ux * self.rng.uniform(-0.4, 0.4)
            p0 = (ax - ux * o0 + nx, ay - uy * o0 + ny)
            p1 = (bx + ux * o1 + nx, by + uy * o1 + ny)
            mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
            self.path([p0, mid, p1], strength * (1.0 if k == 0 else 0.6), radius,
                      inside=inside)

    def circle(self, cx, cy, r, strength=0.45, laps=1.15):
        start = self.rng.uniform(0, 2 * math.pi)
        n = int(2 * math.pi * r * laps / 2.0) + 8
        pts = []
        for i in range(n + 1):
            a = start + 2 * math.pi * laps * i / n
            rr = r + 0.5 * math.sin(3 * a + start) * (i / n)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.path(pts, strength, wobble=0.2)

    def hatch(self, inside, box, angle_deg, spacing, strength, radius=0.35):
        """Parallel strokes filling the region where inside(x, y) holds."""
        x0, y0, x1, y1 = box
        a = math.radians(angle_deg)
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        reach = math.hypot(x1 - x0, y1 - y0) / 2 + 2
        off = -reach
        while off <= reach:
            o = off + self.rng.uniform(-0.3, 0.3)
            p = (cx + nx * o - ux * reach, cy + ny * o - uy * reach)
            q = (cx + nx * o + ux * reach, cy + ny * o + uy * reach)
            self.path([p, q], strength * self.rng.uniform(0.75, 1.0), radius,
                      wobble=0.25, inside=inside)
            off += spacing

    def colours(self, levels):
        """The sheet as rows of greys, rounded to the given number of levels."""
        rows = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                v = 1.0 - self.ink[y][x]
                v = round(v * (levels - 1)) / (levels - 1)
                g = int(round(255 * v))
                row.append(hex_colour(g, g, g))
            rows.append(row)
        return rows


def in_polygon(poly):
    def inside(x, y):
        hit = False
        n = len(poly)
        for i in range(n):
            (xa, ya), (xb, yb) = poly[i], poly[(i + 1) % n]
            if (ya > y) != (yb > y):
                if x < xa + (y - ya) * (xb - xa) / (yb - ya):
                    hit = not hit
        return hit
    return inside


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def draw_slate():
    s = Sketch(100, 96, seed=1607)

    # the Sun, up on the left
    cx, cy, r = 25.0, 22.0, 10.0
    s.circle(cx, cy, r, 0.50)
    s.circle(cx + 0.4, cy - 0.3, r - 0.6, 0.25, laps=0.6)
    disc = lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < (r - 0.8) ** 2
    s.hatch(lambda x, y: disc(x, y) and (x - cx) + (y - cy) > 1.0,
            (cx - r, cy - r, cx + r, cy + r), 45, 1.8, 0.16)
    s.hatch(lambda x, y: disc(x, y) and (x - cx) + (y - cy) > 6.0,
            (cx - r, cy - r, cx + r, cy + r), -45, 2.0, 0.12)
    for k in range(12):
        a = math.radians(k * 30 + 8)
        inner = r + 3.0 + (0.8 if k % 2 else 0.0)
        outer = r + (8.5 if k % 2 else 11.0)
        s.line((cx + inner * math.cos(a), cy + inner * math.sin(a)),
               (cx + outer * math.cos(a), cy + outer * math.sin(a)),
               0.42, overshoot=0.4, twice=(k % 3 == 0))

    # the panel, tilted up toward the Sun
    tl, tr, br, bl = (50.0, 37.0), (94.0, 45.0), (83.0, 71.0), (37.0, 62.0)
    face = [tl, tr, br, bl]
    inside_face = in_polygon(face)
    # its thickness, seen along the lower and right edges
    depth = (0.0, 3.0)
    side = [bl, br, (br[0] + depth[0], br[1] + depth[1]), (bl[0] + depth[0], bl[1] + depth[1])]
    side_r = [br, tr, (tr[0], tr[1] + depth[1]), (br[0], br[1] + depth[1])]
    s.hatch(in_polygon(side), (36, 60, 86, 76), 80, 1.0, 0.30)
    s.hatch(in_polygon(side_r), (80, 43, 96, 76), 10, 1.2, 0.25)

    # cells: shaded, darker toward the bottom, with a glint across
    def shaded(x, y):
        if not inside_face(x, y):
            return False
        band = (x - 50.0) * 0.55 + (y - 37.0)
        return not (10.0 < band < 16.0)

    s.hatch(shaded, (36, 36, 95, 72), 20, 1.6, 0.20)
    s.hatch(lambda x, y: shaded(x, y) and y > 52 + (x - 40) * 0.18,
            (36, 36, 95, 72), -60, 2.0, 0.16)
    s.hatch(lambda x, y: shaded(x, y) and y > 60 + (x - 40) * 0.18,
            (36, 36, 95, 72), 75, 2.2, 0.14)

    # the frame and the grid of cells
    for a, b in zip(face, face[1:] + face[:1]):
        s.line(a, b, 0.55, radius=0.5)
    s.line(bl, (bl[0], bl[1] + depth[1]), 0.45)
    s.line((bl[0], bl[1] + depth[1]), (br[0], br[1] + depth[1]), 0.50)
    s.line((br[0], br[1] + depth[1]), (tr[0], tr[1] + depth[1]), 0.45)
    for i in (1, 2, 3):
        t = i / 4
        s.line(lerp(tl, tr, t), lerp(bl, br, t), 0.30, radius=0.35, twice=False,
               overshoot=0.2, inside=inside_face)
    for j in (1, 2):
        t = j / 3
        s.line(lerp(tl, bl, t), lerp(tr, br, t), 0.30, radius=0.35, twice=False,
               overshoot=0.2, inside=inside_face)

    # the stand: a post, a back leg, a brace and a foot
    ground = 88.0
    post_top = (63.0, 70.0)
    s.line((post_top[0] - 1.2, post_top[1]), (post_top[0] - 1.2, ground), 0.45)
    s.line((post_top[0] + 1.2, post_top[1] + 0.5), (post_top[0] + 1.2, ground), 0.45)
    s.hatch(lambda x, y: post_top[0] - 0.2 < x < post_top[0] + 1.2 and post_top[1] < y < ground,
            (60, 68, 66, 90), 80, 1.0, 0.25)
    leg_top = (88.3, 63.5)   # just under the right edge of the panel
    s.line(leg_top, (90.0, ground), 0.45)
    s.line((leg_top[0] + 1.8, leg_top[1]), (91.8, ground), 0.35, twice=False)
    s.line((post_top[0] + 1.2, 82.0), (89.6, 74.0), 0.38)
    s.line((57.0, ground), (69.0, ground), 0.5, radius=0.6)
    s.line((86.0, ground), (95.0, ground), 0.5, radius=0.6)

    # the ground, a shadow under the panel and a few blades of grass
    s.line((4.0, ground + 0.5), (55.0, ground + 1.0), 0.35, twice=False)
    s.line((70.0, ground + 0.6), (85.0, ground + 0.4), 0.35, twice=False)
    s.line((96.0, ground + 0.4), (99.0, ground + 0.2), 0.30, twice=False)
    shadow = lambda x, y: ((x - 72) / 26) ** 2 + ((y - (ground + 3.0)) / 3.2) ** 2 < 1
    s.hatch(shadow, (44, ground, 99, ground + 7), 4, 1.1, 0.22)
    for gx in (8, 14, 21, 29, 36, 44, 51, 76, 97):
        h = 2.5 + s.rng.random() * 2.5
        lean = s.rng.uniform(-1.2, 1.2)
        s.line((gx, ground + 0.5), (gx + lean, ground + 0.5 - h), 0.28, twice=False,
               overshoot=0.0)

    return s.colours(levels=64)


# ---------------------------------------------------------------------------
# Disclaimer pictures
# ---------------------------------------------------------------------------

NBSP = "\u00a0"

DISCLAIMERS = {
    "DisclaimimageEng.png": (
        "Disclaimer",
        "simpv estimates the clear-sky production of one fixed photovoltaic "
        "panel. The model is simplified: no weather, no clouds, no shading, "
        "an approximate atmosphere, and a Sun position accurate to within "
        "about 0.8" + NBSP + "degree.\n\n"
        "Its figures are estimates, not a forecast or a guarantee. "
        "Use them at your own risk.",
    ),
    "DisclaimimageFra.png": (
        "Avertissement",
        "simpv estime la production par ciel clair d\u2019un panneau "
        "photovolta\u00efque fixe. Le mod\u00e8le est simplifi\u00e9" + NBSP + ": "
        "ni m\u00e9t\u00e9o, ni nuages, ni ombrage, une atmosph\u00e8re "
        "approch\u00e9e, et une position du Soleil exacte \u00e0 0,8" + NBSP
        + "degr\u00e9 pr\u00e8s environ.\n\n"
        "Ses chiffres sont des estimations, non une pr\u00e9vision ni une "
        "garantie. Utilisez-les \u00e0 vos risques et p\u00e9rils.",
    ),
}


def make_disclaimer(convert, file_name, title, text):
    width, height = 520, 300
    regular = os.path.join(FONT_DIR, "DejaVuSans.ttf")
    bold = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
    for font in (regular, bold):
        if not os.path.exists(font):
            sys.exit("make_pictures: %s is missing (package fonts-dejavu-core)" % font)
    out = os.path.join(PNG_DIR, file_name)
    # a warning sign beside the title
    tx, ty, side = 36, 30, 30
    tri = "%d,%d %d,%d %d,%d" % (tx + side // 2, ty, tx + side, ty + 26, tx, ty + 26)
    cmd = [
        convert,
        "-size", "%dx%d" % (width, height), "xc:#FBF8EF",
        # frame
        "-fill", "none", "-stroke", "#C9B98F", "-strokewidth", "2",
        "-draw", "roundrectangle 7,7 %d,%d 12,12" % (width - 8, height - 8),
        # a band of warm colour under the title
        "-stroke", "none", "-fill", "#F3E7C4",
        "-draw", "roundrectangle 8,8 %d,74 11,11" % (width - 9),
        "-draw", "rectangle 8,60 %d,74" % (width - 9),
        "-fill", "#C9B98F", "-draw", "rectangle 8,74 %d,75" % (width - 9),
        # the sign
        "-fill", "#F2B705", "-stroke", "#6B4A00", "-strokewidth", "2",
        "-draw", "polygon " + tri,
        "-stroke", "none", "-fill", "#3A2A00",
        "-draw", "rectangle %d,%d %d,%d" % (tx + 14, ty + 8, tx + 16, ty + 17),
        "-draw", "rectangle %d,%d %d,%d" % (tx + 14, ty + 20, tx + 16, ty + 22),
        # title
        "-font", bold, "-pointsize", "24", "-fill", "#3B3220",
        "-gravity", "NorthWest", "-annotate", "+80+28", title,
        # text, wrapped to the width of the frame
        "(", "-size", "%dx" % (width - 72), "-background", "none",
        "-font", regular, "-pointsize", "16", "-interline-spacing", "3",
        "-fill", "#2B2B2B", "caption:" + text, ")",
        "-gravity", "NorthWest", "-geometry", "+36+94", "-composite",
        "-strip", "-define", "png:exclude-chunks=date,time",
        "-depth", "8", "-define", "png:color-type=2",
        out,
    ]
    subprocess.run(cmd, check=True)
    # make sure the text did not run past the frame
    probe = subprocess.run(
        [convert, "(", "-size", "%dx" % (width - 72), "-background", "none",
         "-font", regular, "-pointsize", "16", "-interline-spacing", "3",
         "caption:" + text, ")", "-format", "%h", "info:"],
        check=True, capture_output=True, text=True)
    if 94 + int(probe.stdout.strip()) > height - 16:
        sys.exit("make_pictures: the text of %s is too long for the picture" % file_name)
    return out


# ---------------------------------------------------------------------------

def main():
    xpm_only = "--xpm-only" in sys.argv[1:]
    os.makedirs(XPM_DIR, exist_ok=True)
    made = []

    made.append(write_xpm("soleil", from_grid(SOLEIL, SOLEIL_COLOURS), 1,
                          grid_keys(SOLEIL_COLOURS, 1), "simpv: the window icon"))
    made.append(write_xpm("ouvrir", from_grid(FOLDER, FOLDER_COLOURS), 1,
                          grid_keys(FOLDER_COLOURS, 1), "simpv: open"))
    save = overlay(FOLDER, SAVE_ARROW)
    made.append(write_xpm("enregistrer", from_grid(save, FOLDER_COLOURS), 1,
                          grid_keys(FOLDER_COLOURS, 1), "simpv: save"))
    made.append(write_xpm("imprimer", from_grid(PRINTER, PRINTER_COLOURS), 2,
                          grid_keys(PRINTER_COLOURS, 2), "simpv: print"))
    made.append(write_xpm("rapport", draw_pie(), 2, {"#FFFFFF": "  "}, "simpv: report"))
    made.append(write_xpm("drapeau_fr", from_grid(FLAG_FR, FLAG_FR_COLOURS), 1,
                          grid_keys(FLAG_FR_COLOURS, 1), "simpv: French"))
    made.append(write_xpm("drapeau_en", from_grid(FLAG_EN, FLAG_EN_COLOURS), 1,
                          grid_keys(FLAG_EN_COLOURS, 1), "simpv: English"))
    made.append(write_xpm("aide", from_grid(HELP, HELP_COLOURS), 1,
                          grid_keys(HELP_COLOURS, 1), "simpv: help"))
    made.append(write_xpm("quitter", from_grid(QUIT, QUIT_COLOURS), 2,
                          grid_keys(QUIT_COLOURS, 2), "simpv: quit"))
    made.append(write_xpm("ardoise", draw_slate(), 2, {"#FFFFFF": "  "},
                          "simpv: the sketch in the About window"))

    if not xpm_only:
        convert = shutil.which("convert")
        if convert is None:
            sys.exit("make_pictures: ImageMagick's convert is needed for the PNG "
                     "files (or pass --xpm-only)")
        for file_name, (title, text) in DISCLAIMERS.items():
            made.append(make_disclaimer(convert, file_name, title, text))

    for path in made:
        print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
