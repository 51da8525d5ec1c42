"""Drawing pieces shared by the illustrations: cards, bars, arrows, badges, pages and small symbols."""
import math

from style import (
    BAR, CARD, CARD_RADIUS, ERROR, FONT, GREEN, HEIGHT, INK, LILAC, LINE_WIDTH, MINT, OUTLINE,
    OUTLINE_WIDTH, PAPER, SHADOW_DROP, SHADOW_OPACITY, WHITE, WIDTH, DEEP_GREEN,
)
from svg import element, group, path_data, points


def spread(count, size, gap, total=WIDTH):
    """Left edges of `count` boxes of width `size`, `gap` apart, centred across `total`."""
    start = (total - (count * size + (count - 1) * gap)) / 2
    return [start + index * (size + gap) for index in range(count)]


def background():
    inset = OUTLINE_WIDTH / 2
    return element(
        "rect", x=inset, y=inset, width=WIDTH - 2 * inset, height=HEIGHT - 2 * inset, rx=28,
        fill=PAPER, stroke=OUTLINE, stroke_width=OUTLINE_WIDTH,
    )


def shadow(shape, **attrs):
    """The same shape, dropped a little and faintly inked."""
    return element(shape, **attrs, fill=INK, fill_opacity=SHADOW_OPACITY,
                   transform=f"translate(0 {SHADOW_DROP})")


def card(x, y, w, h, fill=CARD, stroke=OUTLINE):
    box = dict(x=x, y=y, width=w, height=h, rx=CARD_RADIUS)
    return [shadow("rect", **box),
            element("rect", **box, fill=fill, stroke=stroke, stroke_width=OUTLINE_WIDTH)]


def bar(x, y, w, h=18, fill=BAR):
    """A grey stand-in for a line of text; (x, y) is the left end of its centre line."""
    return element("rect", x=x, y=y - h / 2, width=w, height=h, rx=h / 2, fill=fill)


def dot(cx, cy, r, fill, **attrs):
    return element("circle", cx=cx, cy=cy, r=r, fill=fill, **attrs)


def line(*xy, color=GREEN, width=LINE_WIDTH, **attrs):
    return element("path", d=points(*xy), fill="none", stroke=color, stroke_width=width,
                   stroke_linecap="round", stroke_linejoin="round", **attrs)


def label(cx, cy, text, size, fill=WHITE):
    """Bold text centred on (cx, cy)."""
    return element("text", x=cx, y=cy + size * 0.36, fill=fill, font_family=FONT, font_size=size,
                   font_weight="bold", text_anchor="middle", text=text)


def arrow(x1, x2, y, color=GREEN):
    """A horizontal arrow pointing right, its head ending at x2."""
    head = 14
    return group(line((x1, y), (x2 - 2, y), color=color),
                 line((x2 - head, y - head), (x2, y), (x2 - head, y + head), color=color))


def arrow_head(tip, direction, color, size=16):
    """A filled, softly rounded triangle with its point at `tip`, facing `direction` (radians)."""
    back = [(tip[0] - size * math.cos(direction + side), tip[1] - size * math.sin(direction + side))
            for side in (math.radians(32), -math.radians(32))]
    return element("path", d=points(tip, *back) + " Z", fill=color, stroke=color, stroke_width=4,
                   stroke_linejoin="round")


def turn_arrow(cx, cy, rx, ry, start_deg, end_deg, color=GREEN):
    """A dashed arc of an ellipse, clockwise on screen from start to end, with a solid head at the end."""
    def at(deg):
        t = math.radians(deg)
        return cx + rx * math.cos(t), cy + ry * math.sin(t)
    start, end = at(start_deg), at(end_deg)
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    arc = element("path", d=path_data("M", *start, "A", rx, ry, 0, large, 1, *end), fill="none",
                  stroke=color, stroke_width=LINE_WIDTH, stroke_linecap="round", stroke_dasharray="12 12")
    t = math.radians(end_deg)
    direction = math.atan2(ry * math.cos(t), -rx * math.sin(t))
    tip = end[0] + 10 * math.cos(direction), end[1] + 10 * math.sin(direction)
    return group(arc, arrow_head(tip, direction, color))


def number_badge(cx, cy, digit):
    return group(dot(cx, cy, 20, MINT), label(cx, cy, digit, 22))


def check(cx, cy, size, color=WHITE, width=LINE_WIDTH):
    """A check mark about `size` wide, centred on (cx, cy)."""
    s = size / 2
    return line((cx - s, cy), (cx - s * 0.3, cy + s * 0.65), (cx + s, cy - s * 0.6), color=color, width=width)


def check_badge(cx, cy, r):
    return group(dot(cx, cy, r, MINT), check(cx, cy, r, width=max(LINE_WIDTH, r / 5)))


def cross(cx, cy, size, color=WHITE, width=LINE_WIDTH):
    s = size / 2
    return group(line((cx - s, cy - s), (cx + s, cy + s), color=color, width=width),
                 line((cx - s, cy + s), (cx + s, cy - s), color=color, width=width))


def cross_badge(cx, cy, r=22):
    """A red disc with a white cross, set on whatever fails."""
    return group(dot(cx, cy, r + OUTLINE_WIDTH, WHITE), dot(cx, cy, r, ERROR), cross(cx, cy, r * 0.8))


def page_outline(x, y, w, h, fold):
    """A sheet with its top right corner folded down, corners softly rounded."""
    r = 12
    return path_data(
        "M", x + r, y, "L", x + w - fold, y, "L", x + w, y + fold, "L", x + w, y + h - r,
        "Q", x + w, y + h, x + w - r, y + h, "L", x + r, y + h, "Q", x, y + h, x, y + h - r,
        "L", x, y + r, "Q", x, y, x + r, y, "Z",
    )


def _flap(x, y, w, fold):
    """The folded-down top right corner of a sheet whose right edge is at x + w."""
    return element("path", d=points((x + w - fold, y), (x + w - fold, y + fold - 6), (x + w, y + fold)) + " Z",
                   fill=OUTLINE, stroke=OUTLINE, stroke_width=OUTLINE_WIDTH, stroke_linejoin="round")


def page(x, y, w, h, badge=None):
    """A file: a folded sheet, two text lines and an optional coloured label across its lower half."""
    fold = w * 0.28
    outline = page_outline(x, y, w, h, fold)
    parts = [
        shadow("path", d=outline),
        element("path", d=outline, fill=CARD, stroke=OUTLINE, stroke_width=OUTLINE_WIDTH, stroke_linejoin="round"),
        _flap(x, y, w, fold),
        bar(x + w * 0.16, y + h * 0.2, w * 0.4, h=h * 0.06),
        bar(x + w * 0.16, y + h * 0.32, w * 0.56, h=h * 0.06),
    ]
    if badge:
        bh = h * 0.26
        parts += [element("rect", x=x + w * 0.1, y=y + h * 0.5, width=w * 0.8, height=bh, rx=bh * 0.3, fill=GREEN),
                  label(x + w / 2, y + h * 0.5 + bh / 2, badge, bh * 0.62)]
    return group(*parts)


def broken_page(x, y, w, h):
    """A sheet torn along a zigzag, its right half knocked askew."""
    fold = w * 0.28
    crack_x = [x + w * 0.52, x + w * 0.4, x + w * 0.6, x + w * 0.42, x + w * 0.58, x + w * 0.48]
    crack = [(cx, y + h * i / (len(crack_x) - 1)) for i, cx in enumerate(crack_x)]
    r = 12
    left = points((crack[0][0], y), (x + r, y)) + " " + path_data(
        "Q", x, y, x, y + r, "L", x, y + h - r, "Q", x, y + h, x + r, y + h,
        "L", *crack[-1], *[v for p in reversed(crack[:-1]) for v in ("L", *p)], "Z")
    right = points(*crack) + " " + path_data(
        "L", x + w - r, y + h, "Q", x + w, y + h, x + w, y + h - r, "L", x + w, y + fold,
        "L", x + w - fold, y, "Z")
    sheet = dict(fill=CARD, stroke=OUTLINE, stroke_width=OUTLINE_WIDTH, stroke_linejoin="round")
    pivot = f"{x + w:.0f} {y + h:.0f}"
    return group(
        shadow("path", d=left), element("path", d=left, **sheet),
        bar(x + w * 0.14, y + h * 0.22, w * 0.24, h=h * 0.06),
        group(shadow("path", d=right), element("path", d=right, **sheet), _flap(x, y, w, fold),
              bar(x + w * 0.62, y + h * 0.34, w * 0.2, h=h * 0.06),
              transform=f"translate(14 6) rotate(8 {pivot})"),
    )


def texture_tile(x, y, s):
    """A small picture (sky, sun, hills): an image file such as a texture."""
    return group(
        shadow("rect", x=x, y=y, width=s, height=s, rx=12),
        element("rect", x=x, y=y, width=s, height=s, rx=12, fill=LILAC, stroke=WHITE, stroke_width=OUTLINE_WIDTH),
        dot(x + s * 0.7, y + s * 0.3, s * 0.11, WHITE),
        element("path", fill=MINT, d=path_data(
            "M", x + 3, y + s * 0.78, "L", x + s * 0.35, y + s * 0.45, "L", x + s * 0.6, y + s * 0.72,
            "L", x + s * 0.75, y + s * 0.58, "L", x + s - 3, y + s * 0.82, "L", x + s - 3, y + s - 12,
            "Q", x + s - 3, y + s - 3, x + s - 12, y + s - 3, "L", x + 12, y + s - 3,
            "Q", x + 3, y + s - 3, x + 3, y + s - 12, "Z")),
    )


def magnifier(cx, cy, r):
    handle_start = cx + r * 0.75, cy + r * 0.75
    return group(
        line(handle_start, (cx + r * 1.55, cy + r * 1.55), color=INK, width=LINE_WIDTH * 2),
        dot(cx, cy, r, MINT, fill_opacity=0.25, stroke=INK, stroke_width=LINE_WIDTH),
        element("path", d=path_data("M", cx - r * 0.55, cy - r * 0.1, "A", r * 0.56, r * 0.56, 0, 0, 1,
                                    cx - r * 0.1, cy - r * 0.55),
                fill="none", stroke=WHITE, stroke_width=LINE_WIDTH, stroke_linecap="round"),
    )


def cube(cx, cy, a):
    """An isometric cube of edge `a` centred on (cx, cy), lit from the top left."""
    k = a * math.sqrt(3) / 2
    top, left, right = (cx, cy - a), (cx - k, cy - a / 2), (cx + k, cy - a / 2)
    mid, low_left, low_right, bottom = (cx, cy), (cx - k, cy + a / 2), (cx + k, cy + a / 2), (cx, cy + a)
    # Each face is stroked in its own colour so the corners come out round; the top goes last.
    face = dict(stroke_linejoin="round", stroke_width=8)
    return group(
        element("path", d=points(left, mid, bottom, low_left) + " Z", fill=GREEN, stroke=GREEN, **face),
        element("path", d=points(mid, right, low_right, bottom) + " Z", fill=DEEP_GREEN, stroke=DEEP_GREEN, **face),
        element("path", d=points(top, right, mid, left) + " Z", fill=MINT, stroke=MINT, **face),
    )


def warning_sign(cx, cy, size):
    """A red triangle with a white "!"; the fat round-joined stroke softens its corners."""
    h = size * math.sqrt(3) / 2
    outline = points((cx, cy - h * 0.6), (cx + size / 2, cy + h * 0.4), (cx - size / 2, cy + h * 0.4)) + " Z"
    return group(
        shadow("path", d=outline, stroke=INK, stroke_opacity=SHADOW_OPACITY, stroke_width=18, stroke_linejoin="round"),
        element("path", d=outline, fill=ERROR, stroke=ERROR, stroke_width=18, stroke_linejoin="round"),
        label(cx, cy + h * 0.08, "!", size * 0.5),
    )


def sparkle(cx, cy, r, fill):
    return element("path", fill=fill, d=path_data(
        "M", cx, cy - r, "Q", cx, cy, cx + r, cy, "Q", cx, cy, cx, cy + r,
        "Q", cx, cy, cx - r, cy, "Q", cx, cy, cx, cy - r, "Z"))


def slider(x, y, w, value):
    """A track from x to x+w on the line y, filled up to `value` (0..1), with a round knob."""
    knob = x + w * value
    return group(bar(x, y, w, h=12), bar(x, y, knob - x, h=12, fill=MINT),
                 dot(knob, y + 2, 15, INK, fill_opacity=SHADOW_OPACITY * 1.5),
                 dot(knob, y, 14, WHITE, stroke=GREEN, stroke_width=LINE_WIDTH - 1))


def sliders(x, top, w, values, gap):
    return [slider(x, top + i * gap, w, value) for i, value in enumerate(values)]
