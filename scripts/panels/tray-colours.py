#!/usr/bin/env python3
"""Reports the colours of a panel strip (a binary PPM on stdin): the panel's own colour, and
for each run of columns drawn in something else (an icon, a clock) its place and colours, so
"light on dark, dark on light" can be checked by number instead of by eye.
Argument: the strip's left and top on screen (X Y), so places are reported in screen pixels."""
import signal
import sys
from collections import Counter

signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quietly, when piped into head

INK = 40   # how far (largest channel difference) a pixel must be from the panel's colour to count
GAP = 3    # columns of plain panel that still belong to the same item (gaps inside an icon)


def read_ppm(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "expects an 8-bit binary PPM"
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height * 3]
    return width, height, [tuple(pixels[i:i + 3]) for i in range(0, len(pixels), 3)]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def hexed(rgb):
    return "#%02X%02X%02X" % rgb


def distance(a, b):
    return max(abs(x - y) for x, y in zip(a, b))


def main():
    left, top = (int(v) for v in sys.argv[1:3]) if len(sys.argv) > 2 else (0, 0)
    width, height, pixels = read_ppm(sys.stdin.buffer.read())
    counts = Counter(pixels)
    panel = counts.most_common(1)[0][0]
    print(f"panel {hexed(panel)} ({'dark' if luminance(panel) < 0.18 else 'light'})")
    # Also what an item barely apart from the panel is drawn in, which the runs below miss.
    print("  most used: " + ", ".join(f"{hexed(c)} {100 * n / len(pixels):.1f} %" for c, n in counts.most_common(5)))
    # A border or shadow line along the whole panel is no item.
    rows = [y for y in range(height)
            if sum(distance(pixels[y * width + x], panel) > INK for x in range(width)) < 0.8 * width]
    inked = [[y for y in rows if distance(pixels[y * width + x], panel) > INK] for x in range(width)]
    x = 0
    while x < width:
        if not inked[x]:
            x += 1
            continue
        start, end = x, x
        while x < width and (inked[x] or any(inked[x:x + GAP + 1])):
            if inked[x]:
                end = x
            x += 1
        ink = [pixels[y * width + c] for c in range(start, end + 1) for y in inked[c]]
        rows = [y for c in range(start, end + 1) for y in inked[c]]
        mean = tuple(round(sum(p[i] for p in ink) / len(ink)) for i in range(3))
        strongest = max(ink, key=lambda p: distance(p, panel))
        commonest = Counter(ink).most_common(1)[0][0]
        print(f"  x {left + start}-{left + end} y {top + min(rows)}-{top + max(rows)}: {len(ink)} px,"
              f" mean {hexed(mean)} ({contrast(mean, panel):.1f}:1),"
              f" commonest {hexed(commonest)} ({contrast(commonest, panel):.1f}:1),"
              f" strongest {hexed(strongest)} ({contrast(strongest, panel):.1f}:1)")


main()
