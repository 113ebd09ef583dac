#!/usr/bin/env python3
"""Prints every C++ string literal of the given source files, escaped as in the fixture, one a line."""
import re
import sys

LITERAL = re.compile(r'(?<![A-Za-z0-9_])"((?:[^"\\\n]|\\.)*)"')
SIMPLE = {"n": 10, "t": 9, "r": 13, "0": 0, "\\": 92, '"': 34, "'": 39, "a": 7, "b": 8, "f": 12, "v": 11}


def unescape(body):
    out, i = bytearray(), 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("latin-1", "replace")
            i += 1
        elif body[i + 1] == "x":
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        else:
            out.append(SIMPLE.get(body[i + 1], ord(body[i + 1])))
            i += 2
    return bytes(out)


def escaped(data):
    return "".join(chr(b) if 32 <= b < 127 and b != 92 else "\\x%02x" % b for b in data)


for path in sys.argv[1:]:
    with open(path, encoding="latin-1") as source:
        for body in LITERAL.findall(source.read()):
            print(escaped(unescape(body)))
