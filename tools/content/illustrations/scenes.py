"""The eight tutorial illustrations: each returns the shapes drawn over the shared background."""
from figures import astronaut, otter
from parts import (
    arrow, bar, broken_page, card, check_badge, cross_badge, cube, dot, line,
    magnifier, number_badge, page, sliders, sparkle, spread, texture_tile, turn_arrow, warning_sign,
)
from style import BAR, ERROR, ERROR_TINT, GREEN, INK, LILAC, LINE_WIDTH, MINT, OUTLINE, OUTLINE_WIDTH
from svg import element, path_data

# Three cards joined by two arrows, used by the hand-off and the display route.
TRIO_WIDTH = 230
TRIO_X = spread(3, TRIO_WIDTH, 86)
TRIO_TOP, TRIO_HEIGHT = 70, 280
TRIO_MID = TRIO_TOP + TRIO_HEIGHT / 2
ARROW_INSET = 20


def _trio_arrows():
    return [arrow(TRIO_X[i] + TRIO_WIDTH + ARROW_INSET, TRIO_X[i + 1] - ARROW_INSET, TRIO_MID) for i in range(2)]


def _portrait(cx, cy, r, scale):
    """The mascot standing in front of a soft mint disc."""
    return [dot(cx, cy, r, MINT, fill_opacity=0.22), otter(cx, cy + r * 0.9, scale)]


def reference_brief():
    rows = [(MINT, 300), (LILAC, 226), (GREEN, 268), (INK, 190)]
    return [
        card(60, 50, 840, 320),
        _portrait(250, 200, 118, 0.98),
        line((450, 96), (450, 324), color=OUTLINE, width=OUTLINE_WIDTH, stroke_dasharray="1 12"),
        [[dot(522, 135 + i * 50, 13, color), bar(556, 135 + i * 50, width)] for i, (color, width) in enumerate(rows)],
    ]


def reference_views():
    views = ["front", "side", "back"]
    xs = spread(3, 260, 40)
    cards = []
    for i, (x, view) in enumerate(zip(xs, views)):
        cx = x + 130
        cards += [
            card(x, 50, 260, 320),
            element("ellipse", cx=cx, cy=334, rx=84, ry=15, fill=MINT, fill_opacity=0.25),
            [dot(cx + (j - 1) * 22, 80, 6, MINT if j == i else OUTLINE) for j in range(3)],
            astronaut(cx, 334, 0.94, view),
        ]
    return cards


def external_handoff():
    tool_x = TRIO_X[1]
    tool_cx = tool_x + TRIO_WIDTH / 2
    page_x = TRIO_X[2] + 35
    return [
        card(TRIO_X[0], TRIO_TOP, TRIO_WIDTH, TRIO_HEIGHT),
        _portrait(TRIO_X[0] + TRIO_WIDTH / 2, 205, 86, 0.74),
        card(tool_x, TRIO_TOP, TRIO_WIDTH, TRIO_HEIGHT, fill=INK, stroke=INK),
        [dot(tool_x + 30 + i * 20, TRIO_TOP + 28, 6, color) for i, color in enumerate([LILAC, MINT, BAR])],
        element("ellipse", cx=tool_cx, cy=TRIO_MID + 70, rx=72, ry=18, fill="none", stroke=LILAC,
                stroke_width=OUTLINE_WIDTH, stroke_dasharray="1 10", stroke_linecap="round"),
        cube(tool_cx, TRIO_MID + 4, 60),
        page(page_x, TRIO_MID - 105, 160, 210, badge="GLB"),
        _trio_arrows(),
    ]


def glb_checklist():
    widths = [380, 296, 344, 250]
    return [
        page(104, 90, 180, 240, badge="GLB"),
        card(360, 50, 540, 320),
        [[check_badge(416, 135 + i * 50, 18), bar(454, 135 + i * 50, width)] for i, width in enumerate(widths)],
    ]


def import_flow():
    xs = spread(4, 186, 46)
    top, height = 80, 260
    middle = top + 150
    contents = [
        lambda cx: page(cx - 45, middle - 60, 90, 120, badge="GLB"),
        lambda cx: magnifier(cx - 10, middle - 12, 38),
        lambda cx: otter(cx, middle + 70, 0.64),
        lambda cx: check_badge(cx, middle, 46),
    ]
    steps = []
    for i, (x, draw) in enumerate(zip(xs, contents)):
        steps += [card(x, top, 186, height), number_badge(x + 36, top + 36, str(i + 1)), draw(x + 93)]
    joins = [line((xs[i] + 186 + 12, top + height / 2), (xs[i + 1] - 12, top + height / 2), color=OUTLINE)
             for i in range(3)]
    return [joins, steps]


def _scale_icon(cx, cy):
    return [element("rect", x=cx - 16, y=cy - 16, width=32, height=32, rx=7, fill="none", stroke=LILAC,
                    stroke_width=LINE_WIDTH - 1),
            element("rect", x=cx - 16, y=cy - 2, width=18, height=18, rx=5, fill=LILAC)]


def _move_icon(cx, cy):
    s, h = 17, 6
    return [line((cx - s, cy), (cx + s, cy), color=LILAC, width=LINE_WIDTH - 1),
            line((cx, cy - s), (cx, cy + s), color=LILAC, width=LINE_WIDTH - 1),
            [line(tip_a, (tx, ty), tip_b, color=LILAC, width=LINE_WIDTH - 1)
             for (tx, ty), tip_a, tip_b in [
                 ((cx - s, cy), (cx - s + h, cy - h), (cx - s + h, cy + h)),
                 ((cx + s, cy), (cx + s - h, cy - h), (cx + s - h, cy + h)),
                 ((cx, cy - s), (cx - h, cy - s + h), (cx + h, cy - s + h)),
                 ((cx, cy + s), (cx - h, cy + s - h), (cx + h, cy + s - h))]]]


def _turn_icon(cx, cy):
    r = 15
    return [element("path", d=path_data("M", cx + r, cy, "A", r, r, 0, 1, 1, cx, cy - r), fill="none",
                    stroke=LILAC, stroke_width=LINE_WIDTH - 1, stroke_linecap="round"),
            line((cx - 6, cy - r - 7), (cx, cy - r), (cx - 6, cy - r + 7), color=LILAC, width=LINE_WIDTH - 1)]


def tune_preview():
    cx = 260
    icons = [_scale_icon, _move_icon, _turn_icon]
    return [
        card(60, 50, 400, 320),
        element("ellipse", cx=cx, cy=318, rx=104, ry=22, fill=OUTLINE),
        astronaut(cx, 318, 0.84, "front"),
        turn_arrow(cx, 310, 152, 38, 14, 160),
        card(500, 50, 400, 320),
        [icon(556, 130 + i * 80) for i, icon in enumerate(icons)],
        sliders(612, 130, 236, [0.55, 0.35, 0.72], 80),
    ]


def troubleshoot_validation():
    xs = spread(3, 250, 45)
    top, height = 70, 280
    mid = top + height / 2

    def frame(x):
        return card(x, top, 250, height, fill=ERROR_TINT, stroke=ERROR)

    # the file on the lower left, its picture pulled away to the upper right
    fx = xs[0] + 119
    return [
        frame(xs[0]),
        line((fx + 8, mid + 24), (fx + 34, mid - 28), color=BAR, width=OUTLINE_WIDTH + 1, stroke_dasharray="2 11"),
        page(fx - 96, mid - 30, 92, 122),
        texture_tile(fx + 22, mid - 104, 70),
        cross_badge(fx + 90, mid - 38, 20),
        frame(xs[1]),
        warning_sign(xs[1] + 125, mid + 6, 150),
        frame(xs[2]),
        broken_page(xs[2] + 70, mid - 80, 104, 150),
        cross_badge(xs[2] + 180, mid + 56),
    ]


def troubleshoot_display():
    dark, bright, tune = TRIO_X
    return [
        card(dark, TRIO_TOP, TRIO_WIDTH, TRIO_HEIGHT, fill=INK, stroke=INK),
        otter(dark + TRIO_WIDTH / 2, TRIO_MID + 100, 0.8, opacity=0.38),
        card(bright, TRIO_TOP, TRIO_WIDTH, TRIO_HEIGHT),
        dot(bright + TRIO_WIDTH / 2, TRIO_MID - 8, 92, MINT, fill_opacity=0.22),
        otter(bright + TRIO_WIDTH / 2, TRIO_MID + 100, 0.8),
        sparkle(bright + 40, TRIO_TOP + 52, 14, LILAC),
        sparkle(bright + 194, TRIO_TOP + 82, 11, MINT),
        sparkle(bright + 188, TRIO_TOP + 190, 8, LILAC),
        card(tune, TRIO_TOP, TRIO_WIDTH, TRIO_HEIGHT),
        sliders(tune + 40, TRIO_MID - 70, 150, [0.3, 0.62, 0.45], 70),
        _trio_arrows(),
    ]


# File name, <title> text, drawing.
ILLUSTRATIONS = [
    ("reference-brief.svg",
     "A figure brief diagram separating character, pose, materials, and accessories", reference_brief),
    ("reference-views.svg",
     "Front, side, and back reference views of the same astronaut figure", reference_views),
    ("external-handoff.svg",
     "A reference image flowing through an external 3D tool into a GLB", external_handoff),
    ("glb-checklist.svg",
     "A self-contained GLB checklist covering format, textures, extensions, and file size", glb_checklist),
    ("import-flow.svg",
     "The four Lumora3D import steps: select, inspect, preview, and save", import_flow),
    ("tune-preview.svg",
     "Lumora3D figure preview beside scale, position, and rotation controls", tune_preview),
    ("troubleshoot-validation.svg",
     "Three validation failures: external texture, unsupported extension, and damaged GLB", troubleshoot_validation),
    ("troubleshoot-display.svg",
     "A troubleshooting route from external viewer to optimization and display tuning", troubleshoot_display),
]
