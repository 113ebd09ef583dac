#!/usr/bin/env python3
"""Writes the seed corpora of fuzz_render and fuzz_line_stepper: scenes and segments laid out in
the order the targets consume them (FuzzedDataProvider: integers from the end of the input,
strings from the front)."""
import math
import os
import struct
import sys

# The tables of fuzz_render.cpp (kSpecialValues, kEquations), in the same order.
SPECIAL = [-10, 10, 0, -0.0, 1e-300, -1e-300, 5e-324, 1e308, -1e308, sys.float_info.max,
           -sys.float_info.max, math.inf, -math.inf, math.nan, 1e15, 1000000.0000001]
EQUATIONS = ["x", "t", "sin(x)", "tan(x)", "1/x", "sqrt(x)", "log(x)", "x^1000", "10^308*x", "0/0",
             "10*sin(1000*t)", "10*cos(999*t)", "1000000*sin(t)", "t*10^300", "cos(t)", "sin(t)", "1",
             "-x", "mod(x,0)", "exp(t)", "y=x", "a=t*a", "x-10^20", "arctan2(t,x)"]
DEFAULT_COLORS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 0),
                  (0, 127, 255), (255, 127, 0)]


class Scene:
    def __init__(self):
        self.front = b""
        self.consumed = []  # bytes taken from the end, in the order they are taken

    def integer(self, offset, lo, hi):
        span = hi - lo
        size = 0
        while size < 8 and (span >> (8 * size)) > 0:
            size += 1
        for i in reversed(range(size)):
            self.consumed.append((offset >> (8 * i)) & 0xFF)

    def in_range(self, value, lo, hi):
        self.integer(value - lo, lo, hi)

    def boolean(self, value):
        self.in_range(1 if value else 0, 0, 255)

    def side(self, pixels):
        if pixels <= 64:
            self.in_range(0, 0, 31)
            self.in_range(pixels, 1, 64)
        else:
            self.in_range(17, 0, 31)
            self.in_range(pixels, 1, 2000)

    def value(self, number):
        for index, special in enumerate(SPECIAL):
            if struct.pack("<d", special) == struct.pack("<d", number):
                self.boolean(True)
                self.in_range(index, 0, len(SPECIAL) - 1)
                return
        self.boolean(False)
        self.integer(struct.unpack("<Q", struct.pack("<d", number))[0], 0, 2**64 - 1)

    def equation(self, text):
        if text in EQUATIONS:
            self.boolean(True)
            self.in_range(EQUATIONS.index(text), 0, len(EQUATIONS) - 1)
        else:
            self.boolean(False)
            self.front += text.replace("\\", "\\\\").encode("latin-1") + b"\\|"

    def data(self):
        return self.front + bytes(reversed(self.consumed))


def scene(mode=0, size=(40, 40), axes=True, ranges=(-10, 10, -10, 10), raw=False, t=(-10, 10),
          equations=(), checked=False, steps=()):
    s = Scene()
    s.side(size[0])
    s.side(size[1])
    if mode in (0, 1, 2):
        s.in_range(mode, 0, 7)
        s.in_range(mode, 0, 2)
    else:
        s.in_range(7, 0, 7)
        s.integer(mode + 2**31, -2**31, 2**31 - 1)
    s.boolean(axes)
    for color in [(255, 255, 255), (0, 0, 0)] + DEFAULT_COLORS:
        for channel in color:
            s.in_range(channel, 0, 255)
    s.in_range(0 if raw else 1, 0, 7)
    for bound in ranges:
        s.value(bound)
    for bound in t:
        s.value(bound)
    large = size[0] * size[1] > 512 * 512
    s.in_range(len(equations), 0, 2 if large else 8)
    for slot, text in enumerate(equations):
        s.in_range(slot, 0, 7)
        s.equation(text)
    s.boolean(checked)
    for step in steps:
        kind = step[0]
        s.in_range(kind, 0, 6)
        if kind == 2:
            for position in step[1:]:
                s.boolean(True)
                s.integer(position + 2**15, -2**15, 2**15 - 1)
        elif kind in (3, 4):
            for bound in step[1:]:
                s.value(bound)
        elif kind == 5:
            s.side(step[1])
            s.side(step[2])
        elif kind == 6:
            s.in_range(step[1], 0, 2)
    return s.data()


ZOOM_IN, ZOOM_OUT = (0,), (1,)
RECT = ["x^2+3*x+1", "sin(x)*cos(x/2)+x", "tan(x)", "1/x", "sqrt(x)", "3", "1000000", "x^3/50-x"]
SCENES = {
    "rect_initial_400": dict(size=(400, 400), equations=["sin(x)"]),
    "rect_eight": dict(equations=RECT),
    "rect_poles": dict(size=(64, 48), equations=["tan(x)", "1/x", "log(x)"]),
    "rect_one_pixel": dict(size=(1, 1), equations=["x"]),
    "rect_one_column": dict(size=(1, 64), equations=["x", "sin(x)"]),
    "rect_one_row": dict(size=(64, 1), equations=["x"]),
    "rect_no_axes_outside": dict(axes=False, ranges=(1, 5, 1, 5), equations=["x"]),
    "rect_huge_range": dict(ranges=(-1e308, 1e308, -1e308, 1e308), equations=["x", "10^308*x"]),
    "rect_full_range": dict(ranges=(-sys.float_info.max, sys.float_info.max, -10, 10), equations=["x"]),
    "rect_infinite_bounds": dict(ranges=(-math.inf, math.inf, -math.inf, math.inf), equations=["x"]),
    "rect_tiny_range": dict(ranges=(0, 1e-300, -1e-300, 1e-300), equations=["x"]),
    "rect_subnormal_range": dict(ranges=(0, 5e-324, 0, 5e-324), equations=["x"]),
    "rect_reversed_refused": dict(ranges=(10, -10, -10, 10), equations=["x"]),
    "rect_nan_refused": dict(ranges=(math.nan, 10, -10, 10), equations=["x"]),
    "raw_reversed": dict(ranges=(10, -10, 10, -10), raw=True, equations=["x", "tan(x)"], steps=[ZOOM_IN, (2, 0, 0, 9, 9, 9, 9)]),
    "raw_nan": dict(mode=1, ranges=(math.nan, 10, -10, math.nan), raw=True, equations=["cos(t)", "sin(t)"]),
    "raw_empty": dict(mode=2, ranges=(1, 1, 0, 0), raw=True, equations=["t"]),
    "rect_close_large_ends": dict(size=(400, 40), ranges=(1e6, 1e6 + 20, -10, 10), equations=["x-10^20"]),
    "rect_far_constant": dict(equations=["1000000", "-1000000"]),
    "rect_large_canvas": dict(size=(600, 450), equations=["sin(x)", "tan(x)"]),
    "rect_tall_canvas": dict(size=(3, 2000), equations=["tan(x)"]),
    "rect_unchecked_texts": dict(equations=["t", "y=x", "a=t*a", "2^-2", "sin=1", "(", "x x", "\xe9"]),
    "rect_zoom_far_in": dict(equations=["sin(x)"], steps=[ZOOM_IN] * 4),
    "rect_zoom_far_out": dict(equations=["x^1000"], steps=[ZOOM_OUT] * 4),
    "rect_drag": dict(equations=["sin(x)"], steps=[(2, 20, 20, 40, 30, 40, 30), (2, 0, 0, -32768, 32767, 32767, -32768)]),
    "rect_range_steps": dict(equations=["x"], steps=[(3, -1e308, 1e308, -1, 1), (3, 1e-300, 2e-300, 0, 1), ZOOM_OUT]),
    "rect_resize": dict(equations=["sin(x)"], steps=[(5, 2000, 1), (5, 1, 2000), (5, 7, 9)]),
    "param_circle_400": dict(mode=1, size=(400, 400), equations=["cos(t)", "sin(t)"]),
    "param_three_turns": dict(mode=1, size=(400, 400), t=(0, 18.84955592), equations=["cos(t)", "sin(t)"]),
    "param_wild": dict(mode=1, equations=["10*sin(1000*t)", "10*cos(999*t)"]),
    "param_wild_far": dict(mode=1, equations=["1000000*sin(t)", "10*cos(999*t)"]),
    "param_equal_t": dict(mode=1, t=(5, 5), equations=["cos(t)", "sin(t)"]),
    "param_reversed_t": dict(mode=1, t=(10, -10), equations=["t", "exp(t)"]),
    "param_nan_t": dict(mode=1, t=(math.nan, 10), equations=["t", "t"]),
    "param_infinite_t": dict(mode=1, t=(-math.inf, math.inf), equations=["t", "sin(t)"]),
    "param_huge_values": dict(mode=1, equations=["t*10^300", "0/0", "t", "1/t"]),
    "param_half_pair": dict(mode=1, equations=["cos(t)", "", "sin(t)"], checked=True),
    "polar_unit_and_spiral": dict(mode=2, equations=["1", "t"]),
    "polar_eight": dict(mode=2, equations=["1", "t", "2*sin(3*t)", "5*cos(2*t)", "exp(sin(t))-2*cos(4*t)", "t/2", "3*cos(5*t)", "1+2*cos(t)"]),
    "polar_huge": dict(mode=2, t=(-1e308, 1e308), equations=["t*10^300", "1000000*sin(t)"]),
    "mode_unknown": dict(mode=5, equations=["x", "t"]),
    "mode_switches": dict(equations=["cos(t)", "sin(t)"], steps=[(6, 1), (6, 2), (6, 0)]),
    "step_changes": dict(mode=2, equations=["t"], steps=[(4, 0, 1e308), (4, math.nan, math.nan), (4, -math.inf, 0)]),
}

def segment(size, start, end):
    s = Scene()
    for side in size:
        s.in_range(0 if side > 40 else 1, 0, 7)
        s.in_range(side, 1, 2000 if side > 40 else 40)
    for x, y in (start, end):
        for value, side in ((x, size[0]), (y, size[1])):
            if -4 * side - 64 <= value <= 5 * side + 64:
                s.in_range(1, 0, 7)
                s.in_range(value, -4 * side - 64, 5 * side + 64)
            else:
                s.in_range(0, 0, 7)
                s.integer(value + 2**31, -2**31, 2**31 - 1)
    return s.data()


BIG = 2**31 - 1
SEGMENTS = {
    "walk_shallow": ((40, 40), (10, 10), (15, 12)),
    "walk_shallow_back": ((40, 40), (15, 12), (10, 10)),
    "walk_steep": ((40, 40), (10, 10), (12, 15)),
    "walk_diagonal": ((40, 40), (10, 10), (14, 14)),
    "walk_point": ((40, 40), (3, 4), (3, 4)),
    "walk_point_outside": ((40, 40), (-3, 4), (-3, 4)),
    "walk_horizontal_through": ((40, 40), (-100, 20), (200, 20)),
    "walk_vertical_through": ((40, 40), (20, -100), (20, 200)),
    "walk_enters_left": ((40, 40), (-150, 0), (20, 39)),
    "walk_leaves_bottom": ((40, 40), (5, 5), (30, 220)),
    "walk_corner_to_corner": ((40, 40), (-1, -1), (40, 40)),
    "walk_misses_corner": ((40, 40), (-10, 5), (5, -10)),
    "walk_grazes_edge": ((40, 40), (-30, 40), (70, 39)),
    "walk_one_pixel_canvas": ((1, 1), (-5, -5), (5, 5)),
    "walk_one_row_canvas": ((40, 1), (-50, 3), (90, -2)),
    "walk_one_column_canvas": ((1, 40), (3, -50), (-2, 90)),
    "walk_wide_canvas": ((2000, 7), (-8000, 3), (10064, 4)),
    "walk_tall_canvas": ((7, 2000), (3, -8000), (4, 10064)),
    "walk_far_left_to_right": ((40, 40), (-2**31, 10), (BIG, 30)),
    "walk_far_right_to_left": ((40, 40), (BIG, 30), (-BIG, 10)),
    "walk_far_rows": ((40, 40), (10, -BIG), (30, BIG)),
    "walk_far_both": ((40, 40), (-BIG, -BIG), (BIG, BIG)),
    "walk_far_outside": ((40, 40), (BIG, BIG), (BIG - 5, BIG)),
    "walk_far_steep_clamped": ((40, 40), (-1000000, -BIG), (1000000, BIG)),
}


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as seed:
            seed.write(data)


if __name__ == "__main__":
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    write(os.path.join(corpus, "render"), {name: scene(**settings) for name, settings in SCENES.items()})
    write(os.path.join(corpus, "line_stepper"),
          {name: segment(*ends) for name, ends in SEGMENTS.items()})
