"""tesso: round plush otter mascots. One parametric body; each figure varies pose, fur tone and props."""
import numpy as np

from .. import face, props, shapes, textures
from ..face import SHINE
from ..model import Material, Model, Texture
from ..vec import chain, rot_x, rot_y, rot_z, scale, translate

PLUSH = Texture("plush", textures.plush, (6, 3))

CREAM = "#F3E4C8"
EYE = Material("eye", "#1C1412", rough=0.18)
NOSE = Material("nose", "#3A2620", rough=0.4)
BLUSH = Material("blush", "#F2A093", rough=0.9)
EAR = Material("inner ear", "#E7B9A0", rough=0.9)


def _fur(color):
    return Material("fur", color, rough=0.92, texture=PLUSH)


def _cream():
    return Material("cream fur", CREAM, rough=0.92, texture=PLUSH)


def otter(fur_color, arms="hug", seated=False, head_tilt=0.0):
    """Build the plush otter; returns (model, head, paws) where paws are the two paw centres."""
    m = Model("tesso")
    fur, cream = _fur(fur_color), _cream()
    lift = 0.0
    body_prof = [(0, 0.0), (0.2, 0.005), (0.27, 0.05), (0.3, 0.16), (0.28, 0.3), (0.22, 0.42), (0.0, 0.48)]
    m.add(shapes.lathe(body_prof, 40, smooth=22).xf(translate(0, lift, 0)), fur)
    m.add(shapes.ellipsoid(0.19, 0.17, 0.09, 28, 16).xf(translate(0, 0.19 + lift, 0.225)), cream)
    hc = np.array([0, 0.64 + lift, 0.0])
    head = face.Head(hc, (0.34, 0.29, 0.3))
    hm = shapes.ellipsoid(*head.r, 44, 30).xf(translate(hc))
    m.add(hm, fur)
    # muzzle with nose and the little 'w' mouth
    mp, _ = head.surf(0, -22, -0.055)
    muzzle = face.Head(mp, (0.155, 0.09, 0.078))  # a wide pale muzzle, as otters have
    m.add(shapes.ellipsoid(*muzzle.r, 32, 20).xf(translate(mp)), cream)
    m.add(muzzle.place(shapes.ellipsoid(0.042, 0.03, 0.028, 20, 12), 0, 38, -0.012), NOSE)
    m.add(face.cat_mouth(muzzle, pitch=8, width=16, depth=10, thick=0.0065), NOSE)
    # whisker dots
    for s in (-1, 1):
        for yw, pt in [(40, 14), (46, 2)]:
            m.add(muzzle.place(shapes.sphere(0.0055, 6, 4), s * yw, pt, -0.002), NOSE)
    eyes, lights = face.round_eyes(head, yaw=27, pitch=2, w=0.052, h=0.064, depth=0.03)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=44, pitch=-12, w=0.05, h=0.03), BLUSH)
    # Otter ears: small, round and set low at the sides of the head, not high on top like a bear's.
    for s in (-1, 1):
        m.add(head.place(shapes.ellipsoid(0.058, 0.052, 0.04, 20, 12), s * 70, 22, 0.01), fur)
        m.add(head.place(shapes.ellipsoid(0.032, 0.029, 0.014, 16, 10), s * 70, 22, 0.04), EAR)
    # tiny feet and the flat tail lying behind
    if seated:
        for s in (-1, 1):
            m.add(shapes.ellipsoid(0.075, 0.06, 0.1, 20, 12).xf(chain(rot_x(-25), translate(s * 0.13, 0.07, 0.24))), fur)
            m.add(shapes.ellipsoid(0.045, 0.035, 0.02, 14, 8).xf(chain(rot_x(-25), translate(s * 0.13, 0.1, 0.335))), cream)
    else:
        for s in (-1, 1):
            m.add(shapes.ellipsoid(0.085, 0.055, 0.11, 18, 10).xf(translate(s * 0.13, 0.045, 0.15)), fur)
    tail = shapes.tube([[0, 0, -0.18], [0, 0.0, -0.36], [0, 0.04, -0.5]], [0.1, 0.08, 0.05], n=14, nu=14)
    m.add(tail.xf(chain(scale(1.0, 0.42, 1.0), translate(0, 0.05, 0))), fur)
    paws = {"hug": [(-0.1, 0.32, 0.29), (0.1, 0.32, 0.29)],
            "low": [(-0.15, 0.26, 0.27), (0.15, 0.26, 0.27)],
            "raise": [(-0.17, 0.27, 0.27), (0.3, 0.5, 0.16)],
            "side": [(-0.2, 0.24, 0.24), (0.26, 0.3, 0.12)]}[arms]
    for s, p in zip((-1, 1), paws):
        shoulder = np.array([s * 0.22, 0.36, 0.05])
        paw = np.array(p)
        m.add(shapes.tube([shoulder, (shoulder + paw) / 2 + [0, 0.01, 0.02], paw], [0.065, 0.06, 0.055],
                          n=10, nu=14, caps=3), fur)
    return m, head, [np.array(p) for p in paws]


def classic():
    m, head, paws = otter("#B98A5E")
    pebble = shapes.ellipsoid(0.16, 0.1, 0.085, 36, 20).mapped(
        lambda p: p + np.stack([0 * p[:, 0], 0.02 * np.sin(p[:, 0] * 12), 0 * p[:, 0]], 1))
    m.add(pebble.xf(chain(rot_z(-8), translate(0, 0.3, 0.33))), Material("pebble", "#8E9AA3", rough=0.55))
    for s, p in zip((-1, 1), paws):
        m.add(shapes.ellipsoid(0.05, 0.045, 0.045, 16, 10).xf(translate(p + np.array([s * 0.02, 0.035, 0.03]))),
              _fur("#B98A5E"))
    scarf = shapes.torus(0.2, 0.04, 40, 10).xf(chain(scale(1, 0.8, 1), translate(0, 0.42, 0.02)))
    m.add(scarf, Material("neckerchief", "#D96B5B", rough=0.85))
    return m


def tea_break():
    m, head, paws = otter("#C9A27A", arms="hug")
    body, tea, handle = props.cup(0.095, 0.085)
    place = chain(translate(0, 0.31, 0.36))
    porcelain = Material("porcelain", "#F6F0E4", rough=0.35)
    m.add([body.xf(place), handle.xf(place)], porcelain)
    m.add(shapes.torus(0.09, 0.007, 40, 6).xf(chain(translate(0, 0.06, 0), place)),
          Material("cup band", "#C9A27A", rough=0.4, metal=0.3))
    m.add(tea.xf(place), Material("tea", "#9C6A2E", rough=0.3))
    steam = shapes.tube([[0, 0.42, 0.36], [0.02, 0.47, 0.36], [-0.015, 0.52, 0.37], [0.01, 0.57, 0.37]],
                        lambda t: 0.012 * (1 - 0.6 * t), n=20, nu=8)
    m.add(steam, Material("steam", "#FFFFFF", rough=0.9, emissive="#FFFFFF", glow=0.25))
    leaf_m = props.leaf(0.2, 0.09, 0.014)
    p, n = head.surf(-18, 72, -0.01)
    m.add(leaf_m.xf(chain(rot_z(-35), rot_x(-25), translate(p))), Material("leaf", "#7DB65A", rough=0.6))
    m.add(shapes.tube([p + [0, -0.005, 0], p + [0.01, 0.04, 0.0]], 0.007, n=6, nu=6),
          Material("leaf stem", "#5C8A3C", rough=0.6))
    return m


def bamboo_hat():
    m, head, paws = otter("#9C7A55", arms="side")
    hat_prof = [(0, 0.24), (0.06, 0.225), (0.3, 0.085), (0.46, 0.02), (0.47, 0.0), (0.45, -0.005),
                (0.29, 0.06), (0.05, 0.2), (0, 0.21)]
    hat = shapes.lathe(hat_prof, 64)
    m.add(hat.xf(chain(rot_x(-8), translate(0, 0.82, 0.0))),
          Material("woven bamboo", "#E3C98E", rough=0.8, texture=Texture("woven", textures.woven, (12, 2))))
    m.add(shapes.torus(0.3, 0.012, 56, 8).xf(chain(translate(0, 0.065, 0), rot_x(-8), translate(0, 0.82, 0))),
          Material("hat band", "#8FA36B", rough=0.7))
    m.add(shapes.sphere(0.03, 16, 10).xf(chain(translate(0, 0.245, 0), rot_x(-8), translate(0, 0.82, 0))),
          Material("hat knot", "#6E8450", rough=0.7))
    stalk, rings = props.bamboo(0.5, 0.02, 3)
    place = chain(rot_z(-18), translate(0.27, 0.1, 0.12))
    green = Material("bamboo", "#8FA36B", rough=0.55)
    m.add(stalk.xf(place), green).add([r.xf(place) for r in rings], Material("bamboo node", "#76894F", rough=0.55))
    leaves = Material("bamboo leaf", "#9DBB6A", rough=0.6)
    for k, (y, ang, tw) in enumerate([(0.42, -60, 20), (0.46, 40, -10), (0.5, -20, 35), (0.36, 70, -30)]):
        m.add(props.leaf(0.16, 0.045, 0.01).xf(chain(rot_y(tw), rot_z(ang), translate(0, y, 0), place)), leaves)
    return m


def lantern():
    m, head, paws = otter("#B97C5E", arms="hug")
    paper, trims = props.round_lantern(0.12)
    place = translate(0, 0.27, 0.38)
    m.add(paper.xf(place), Material("lantern paper", "#FFFFFF", rough=0.75, emissive="#F06A4A", glow=0.35,
                                   texture=Texture("lantern_paper", textures.lantern_paper, (1, 1))))
    m.add([t.xf(place) for t in trims], Material("lantern gold", "#E2B24C", rough=0.4, metal=0.6))
    handle = shapes.tube([[0, 0.37, 0.38], [0, 0.43, 0.38], [0, 0.46, 0.32]], 0.008, n=10, nu=6)
    m.add(handle, Material("lantern cord", "#D9826F", rough=0.8))
    for s in (-1, 1):
        m.add(head.place(props.heart(0.03, 0.01), s * 40, 40, 0.0, spin=s * 20), Material("hair flower", "#D9826F", rough=0.7))
    return m


def scholar():
    m, head, paws = otter("#8E7A66", arms="low")
    metal = Material("glasses", "#5A5F66", rough=0.35, metal=0.7)
    for s in (-1, 1):
        p, n = head.surf(s * 27, 2, 0.03)
        ring = shapes.torus(0.07, 0.009, 40, 8).xf(rot_x(90))
        m.add(ring.xf(chain(rot_y(s * 12), translate(p))), metal)
        arm_end, _ = head.surf(s * 80, 8, 0.0)
        m.add(shapes.tube([p + [s * 0.07, 0, -0.01], arm_end], 0.007, n=8, nu=6), metal)
    a, _ = head.surf(-8, 6, 0.03)
    b, _ = head.surf(8, 6, 0.03)
    m.add(shapes.tube([a, (a + b) / 2 + [0, 0.015, 0.01], b], 0.007, n=8, nu=6), metal)
    roll, knobs, tie = props.scroll(0.34, 0.045)
    place = chain(rot_y(-20), rot_z(12), translate(0.02, 0.24, 0.34))
    m.add(roll.xf(place), Material("scroll paper", "#FFFFFF", rough=0.85,
                                   texture=Texture("paper_ink", textures.paper_ink, (1, 1))))
    m.add([k.xf(place) for k in knobs], Material("scroll wood", "#6B4A30", rough=0.55))
    m.add(tie.xf(place), Material("scroll ribbon", "#7E8C9A", rough=0.7))
    collar = shapes.torus(0.21, 0.035, 48, 12).xf(chain(scale(1, 0.7, 1), translate(0, 0.43, 0.02)))
    m.add(collar, Material("scholar collar", "#7E8C9A", rough=0.85))
    cap = shapes.rounded_box(0.28, 0.03, 0.28, 0.012, 3).xf(chain(rot_y(45), rot_x(-14), translate(0.02, 0.96, 0)))
    m.add(cap, Material("cap", "#4E5866", rough=0.8))
    m.add(shapes.cylinder(0.12, 0.06, 24, 0.01).xf(chain(rot_x(-14), translate(0.02, 0.9, 0))),
          Material("cap", "#4E5866", rough=0.8))
    m.add(shapes.tube([[0.02, 0.985, 0.0], [0.12, 0.975, 0.1], [0.16, 0.86, 0.12]], 0.008, n=10, nu=6),
          Material("tassel", "#D6B85A", rough=0.6))
    return m


def moon_wish():
    m, head, paws = otter("#C49A5E", arms="raise", seated=True)
    m.transform(translate(0, 0.16, 0))
    gold = Material("moon cushion", "#FFFFFF", rough=0.9,
                    texture=Texture("starry_gold", lambda: textures.starry(256, "#E3BE4E", "#FFF6CF", 37), (4, 2)))
    moon = props.crescent(0.46, 0.16, span=(196, 344), n=32, nu=24, flat=1.0)
    m.add(moon.xf(chain(scale(1, 1, 1.35), translate(0, 0.47, 0.0))), gold)
    for s in (-1, 1):
        m.add(shapes.sphere(0.028, 14, 8).xf(translate(s * 0.44, 0.39, 0.0)), gold)
    star = props.star(0.085, 0.03)
    m.add(star.xf(chain(rot_z(8), translate(np.array(paws[1]) + [0.0, 0.26, 0.05]))),
          Material("wish star", "#FFE27A", rough=0.5, emissive="#FFD84A", glow=0.6))
    m.add(shapes.sphere(0.018, 10, 6).xf(translate(-0.3, 0.95, 0.05)),
          Material("wish star", "#FFE27A", rough=0.5, emissive="#FFD84A", glow=0.6))
    return m


FIGURES = {
    "tesso1": classic,
    "tesso2": tea_break,
    "tesso4": bamboo_hat,
    "tesso5": lantern,
    "tesso6": scholar,
    "tesso7": moon_wish,
}
