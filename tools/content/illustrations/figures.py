"""The app's chibi figures: a round otter-like mascot and a small astronaut seen from three sides.

Each is drawn in its own units with the feet at (0, 0) and placed with a translate and a scale;
outline widths are divided by the scale so they match the rest of the picture."""
from style import BAR, GREEN, INK, LILAC, MINT, OUTLINE_WIDTH, SHADOW_OPACITY, WHITE
from svg import element, group, path_data

FUR = "#c98a55"
FUR_DARK = "#a86d3e"
CREAM = "#f6dfc4"
BLUSH = "#f2a89a"
SKIN = "#fbe3cf"
SUIT = "#ffffff"
SUIT_SHADE = "#f1ebe1"


def _placed(cx, base_y, scale, *children, **attrs):
    return group(*children, transform=f"translate({cx:g} {base_y:g}) scale({scale:g})", **attrs)


def _ellipse(cx, cy, rx, ry, fill, **attrs):
    return element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **attrs)


def _circle(cx, cy, r, fill, **attrs):
    return element("circle", cx=cx, cy=cy, r=r, fill=fill, **attrs)


def _ground(rx):
    return _ellipse(0, 0, rx, rx * 0.16, INK, fill_opacity=SHADOW_OPACITY * 1.6)


def _eye(x, y, r):
    return [_circle(x, y, r, INK), _circle(x + r * 0.35, y - r * 0.4, r * 0.38, WHITE)]


def _smile(x, y, w, stroke_width):
    return element("path", d=path_data("M", x - w / 2, y, "Q", x, y + w * 0.6, x + w / 2, y), fill="none",
                   stroke=INK, stroke_width=stroke_width, stroke_linecap="round")


def _whiskers(side):
    """Three dots on one side of the muzzle."""
    return [_circle(side * x, y, 2.2, FUR_DARK) for x, y in ((16, -124), (24, -118), (16, -112))]


def otter(cx, base_y, scale, **attrs):
    """The round mascot, front on and smiling: small low ears, a wide muzzle with whisker dots, a tail."""
    sw = OUTLINE_WIDTH / scale
    return _placed(
        cx, base_y, scale,
        _ground(62),
        _ellipse(60, -24, 32, 13, FUR_DARK, transform="rotate(-28 60 -24)"),
        _ellipse(-26, -9, 19, 11, FUR_DARK), _ellipse(26, -9, 19, 11, FUR_DARK),
        _ellipse(0, -60, 58, 55, FUR),
        _ellipse(0, -50, 37, 34, CREAM),
        _ellipse(-54, -66, 13, 22, FUR_DARK, transform="rotate(20 -54 -66)"),
        _ellipse(54, -66, 13, 22, FUR_DARK, transform="rotate(-20 54 -66)"),
        _circle(-54, -174, 13, FUR_DARK), _circle(54, -174, 13, FUR_DARK),
        _circle(-54, -174, 6, BLUSH), _circle(54, -174, 6, BLUSH),
        _ellipse(0, -140, 66, 60, FUR),
        _ellipse(0, -118, 44, 28, CREAM),
        _eye(-25, -150, 7.5), _eye(25, -150, 7.5),
        _whiskers(-1), _whiskers(1),
        _ellipse(0, -129, 10, 7, INK),
        element("path", d=path_data("M", -11, -117, "Q", -5.5, -110, 0, -117, "Q", 5.5, -110, 11, -117),
                fill="none", stroke=INK, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round"),
        _ellipse(-45, -128, 9, 5.5, BLUSH, fill_opacity=0.85), _ellipse(45, -128, 9, 5.5, BLUSH, fill_opacity=0.85),
        **attrs,
    )


def _suit(**attrs):
    return dict(fill=SUIT, stroke=BAR, **attrs)


def _antenna(x, sw):
    return [element("path", d=path_data("M", x, -206, "L", x, -228), stroke=BAR, stroke_width=sw * 2,
                    stroke_linecap="round"),
            _circle(x, -230, 9, MINT)]


def _boot(x, w):
    return element("rect", x=x, y=-24, width=w, height=24, rx=11, fill=LILAC)


def _arm(x, y, h, angle, sw):
    """An upper arm hanging from (x, y), turned by `angle`, ending in a lilac glove."""
    return group(
        element("rect", x=x - 11, y=y, width=22, height=h, rx=11, **_suit(stroke_width=sw)),
        _circle(x, y + h, 12, LILAC),
        transform=f"rotate({angle:g} {x:g} {y:g})",
    )


def _body(sw):
    return element("rect", x=-44, y=-102, width=88, height=86, rx=36, **_suit(stroke_width=sw))


def _helmet(cx, sw):
    return _circle(cx, -146, 64, SUIT, stroke=BAR, stroke_width=sw)


def _collar(sw):
    return element("rect", x=-38, y=-92, width=76, height=16, rx=8, fill=MINT)


def _glint(cx, cy, r, sw, color=WHITE):
    """A highlight on the upper left of a round surface."""
    return element("path", d=path_data("M", cx - r * 0.8, cy - r * 0.05, "A", r * 0.82, r * 0.82, 0, 0, 1,
                                       cx - r * 0.25, cy - r * 0.72),
                   fill="none", stroke=color, stroke_width=sw * 2, stroke_linecap="round")


def _astronaut_front(sw):
    return [
        _boot(-34, 28), _boot(6, 28),
        _arm(-40, -88, 44, 22, sw), _arm(40, -88, 44, -22, sw),
        _body(sw),
        element("rect", x=-20, y=-70, width=40, height=28, rx=9, fill=MINT),
        _circle(-8, -56, 5, WHITE), _circle(8, -56, 5, LILAC),
        _collar(sw),
        *_antenna(0, sw),
        _helmet(0, sw),
        _ellipse(0, -144, 46, 38, SKIN, stroke=BAR, stroke_width=sw),
        _eye(-17, -146, 6.5), _eye(17, -146, 6.5),
        _ellipse(-30, -132, 7, 4.5, BLUSH, fill_opacity=0.85), _ellipse(30, -132, 7, 4.5, BLUSH, fill_opacity=0.85),
        _smile(0, -130, 12, sw),
        _glint(0, -144, 40, sw),
    ]


def _astronaut_side(sw):
    return [
        element("rect", x=-64, y=-106, width=30, height=70, rx=14, fill=SUIT_SHADE, stroke=BAR, stroke_width=sw),
        _boot(-22, 44),
        _body(sw),
        element("rect", x=28, y=-70, width=14, height=28, rx=7, fill=MINT),
        _collar(sw),
        _arm(2, -88, 44, -12, sw),
        *_antenna(-6, sw),
        _helmet(0, sw),
        _ellipse(30, -144, 30, 38, SKIN, stroke=BAR, stroke_width=sw),
        _eye(38, -146, 6.5),
        _ellipse(26, -132, 7, 4.5, BLUSH, fill_opacity=0.85),
        _smile(44, -131, 9, sw),
        _glint(30, -144, 28, sw),
    ]


def _astronaut_back(sw):
    return [
        _boot(-34, 28), _boot(6, 28),
        _arm(-40, -88, 44, 22, sw), _arm(40, -88, 44, -22, sw),
        _body(sw),
        _collar(sw),
        *_antenna(0, sw),
        _helmet(0, sw),
        _glint(0, -146, 50, sw, color=SUIT_SHADE),
        element("rect", x=-38, y=-96, width=76, height=74, rx=18, fill=SUIT_SHADE, stroke=BAR, stroke_width=sw),
        element("rect", x=-24, y=-84, width=48, height=11, rx=5.5, fill=MINT),
        _circle(-13, -50, 8, LILAC), _circle(13, -50, 8, GREEN),
    ]


_ASTRONAUT_VIEWS = {"front": _astronaut_front, "side": _astronaut_side, "back": _astronaut_back}


def astronaut(cx, base_y, scale, view="front", **attrs):
    """The small astronaut from the front, the (right) side or the back."""
    sw = OUTLINE_WIDTH / scale
    return _placed(cx, base_y, scale, _ground(60), *_ASTRONAUT_VIEWS[view](sw), **attrs)
