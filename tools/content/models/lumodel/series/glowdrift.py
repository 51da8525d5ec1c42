"""mooncloudDrifters (glowdrift-*): round pastel travellers with a soft glow, each on its own puffy cloud."""
import numpy as np

from .. import face, props, shapes, textures
from ..curves import arc
from ..face import SHINE
from ..model import Material, Model, Texture
from ..vec import aim, chain, rot_x, rot_y, rot_z, scale, translate, unit

EYE = Material("eye", "#2A2240", rough=0.15)
FLUFF = Texture("cloud_fluff", textures.cloud_fluff, (4, 2))
PLUSH = Texture("plush", textures.plush, (6, 3))


def soft(name, color, glow=0.12, rough=0.75, texture=None):
    """Pastel material that glows faintly in its own colour."""
    return Material(name, color, rough=rough, emissive=color, glow=glow, texture=texture)


def lumpy(mesh, centre, bumps, width=0.5):
    """Push a blob outwards in gaussian bumps around the given directions (amount, direction)."""
    def fn(p):
        d = p - centre
        n = d / np.linalg.norm(d, axis=1, keepdims=True)
        k = np.zeros(len(p))
        for amount, direction in bumps:
            cosang = n @ unit(direction)
            k += amount * np.exp(-((1 - cosang) / (width ** 2 / 2)))
        return centre + d * (1 + k)[:, None]
    return mesh.mapped(fn)


def cloud(model, tint="#F7F5FF", seed=0):
    """A puffy cloud of overlapping balls with a flattened underside; returns the seat height."""
    rng = np.random.default_rng(500 + seed)
    balls = [((0.0, 0.15, 0.0), 0.2)]
    for k in range(7):
        a = 2 * np.pi * k / 7 + rng.uniform(-0.15, 0.15)
        rad = 0.25 + 0.04 * rng.random()
        balls.append(((rad * np.cos(a) * 1.15, 0.12 + 0.03 * rng.random(), rad * np.sin(a) * 0.85),
                      0.11 + 0.04 * rng.random()))
    for k in range(3):
        a = 2 * np.pi * k / 3 + 0.5
        balls.append(((0.17 * np.cos(a), 0.24, 0.13 * np.sin(a)), 0.1 + 0.02 * rng.random()))
    flat = 0.06

    def squash(p):
        y = np.where(p[:, 1] < flat, flat - (flat - p[:, 1]) * 0.35, p[:, 1])
        return np.stack([p[:, 0], y, p[:, 2]], 1)
    k = 0.82
    parts = [shapes.sphere(r, 24, 14).xf(translate(c)).mapped(squash).xf(scale(k)) for c, r in balls]
    lo = min(pm.pos[:, 1].min() for pm in parts)
    model.add([pm.xf(translate(0, -lo, 0)) for pm in parts], soft("cloud", tint, glow=0.1, rough=0.9, texture=FLUFF))
    return 0.3 * k - lo


def drifter(color, seat, radius=0.27, arms=((-0.2, -0.05, 0.18), (0.2, -0.05, 0.18)), body=None, glow=0.14,
            texture=None):
    """Round body resting on the cloud at height `seat`: returns (model, head, centre)."""
    m = Model("glowdrift")
    c = np.array([0, seat + radius * 0.6, 0])
    mat = soft("body", color, glow, rough=0.7, texture=texture)
    blob = body if body is not None else shapes.ellipsoid(radius, radius * 0.9, radius * 0.95, 48, 32)
    m.add(blob.xf(translate(c)), mat)
    head = face.Head(c, (radius, radius * 0.9, radius * 0.95))
    eyes, lights = face.round_eyes(head, yaw=24, pitch=-2, w=0.045, h=0.055, depth=0.026)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=42, pitch=-14, w=0.045, h=0.026), Material("blush", "#FF9FB2", rough=0.8,
                                                                          emissive="#FF9FB2", glow=0.15))
    m.add(face.smile(head, pitch=-16, width=6, depth=3, thick=0.0065), Material("mouth", "#5A3C55", rough=0.5))
    for a in arms:
        p = c + np.array(a)
        m.add(shapes.ellipsoid(0.05, 0.04, 0.05, 16, 10).xf(translate(p)), mat)
    for s in (-1, 1):
        m.add(shapes.ellipsoid(0.06, 0.04, 0.075, 16, 10).xf(translate(c + [s * 0.11, -radius * 0.78, 0.16])), mat)
    return m, head, c


def moonbell():
    m0 = Model("moonbell")
    seat = cloud(m0, "#ECE8FF", seed=1)
    m, head, c = drifter("#C9C3F0", seat)
    m.parts = m0.parts + m.parts
    gold = Material("gold", "#E8C25A", rough=0.35, metal=0.7)
    ring = 0.27 * np.sqrt(1 - (0.07 / 0.243) ** 2)
    m.add(shapes.torus(ring, 0.018, 48, 8).xf(chain(scale(1, 1, 0.95), translate(c + [0, -0.07, 0]))),
          Material("ribbon", "#8C7FD0", rough=0.7))
    bell_c = c + [0, -0.1, ring * 0.95 + 0.03]
    bell = shapes.lathe([(0, 0.0), (0.05, 0.0), (0.055, 0.01), (0.045, 0.03), (0.035, 0.06), (0.018, 0.075),
                         (0, 0.078)], 32, smooth=16)
    m.add(bell.xf(chain(translate(0, -0.045, 0), rot_x(15), translate(bell_c))), gold)
    m.add(shapes.sphere(0.016, 12, 8).xf(translate(bell_c + [0, -0.05, 0.01])), gold)
    m.add(shapes.torus(0.012, 0.004, 16, 6).xf(chain(rot_x(90), translate(bell_c + [0, 0.035, 0.0]))), gold)
    moon = props.crescent(0.07, 0.035, span=(120, 420), n=22, nu=12)
    p, n = head.surf(-35, 45, 0.01)
    m.add(moon.xf(chain(rot_z(30), rot_y(-30), translate(p))),
          Material("crescent pin", "#FFE58A", rough=0.4, emissive="#FFD84A", glow=0.5))
    tuft, _ = head.surf(0, 88, -0.02)
    m.add(shapes.tube([tuft, tuft + [0.02, 0.06, 0.0], tuft + [0.06, 0.08, 0.0], tuft + [0.06, 0.05, 0.0]],
                      lambda t: 0.025 * (1 - 0.6 * t), n=16, nu=10), soft("tuft", "#C9C3F0"))
    for x, y in ((0.36, 0.6), (-0.38, 0.5), (0.3, 0.72)):
        m.add(props.star(0.025, 0.01, nu=40, nv=6).xf(translate(x, y, -0.05)),
              Material("sparkle", "#FFF3B0", rough=0.4, emissive="#FFE680", glow=0.8))
    return m


def peachpuff():
    m0 = Model("peachpuff")
    seat = cloud(m0, "#FFEDE6", seed=2)
    r = 0.28
    rng = np.random.default_rng(77)
    dirs = [(0.06, (np.cos(a) * np.cos(b), np.sin(b), np.sin(a) * np.cos(b)))
            for a, b in zip(np.linspace(0, 2 * np.pi, 14, endpoint=False), rng.uniform(-0.2, 1.2, 14))]
    body = lumpy(shapes.ellipsoid(r, r * 0.9, r * 0.95, 64, 40), np.zeros(3), [d for d in dirs if d[1][2] < 0.5
                                                                                  or d[1][1] > 0.7], width=0.35)
    m, head, c = drifter("#F4B9A0", seat, radius=r, body=body, texture=PLUSH)
    m.parts = m0.parts + m.parts
    pack = Material("backpack", "#E9876C", rough=0.8)
    m.add(shapes.rounded_box(0.24, 0.22, 0.12, 0.05, 4).xf(translate(c + [0, -0.02, -0.28])), pack)
    m.add(shapes.rounded_box(0.22, 0.09, 0.05, 0.03, 3).xf(chain(rot_x(-15), translate(c + [0, 0.08, -0.32]))),
          Material("backpack flap", "#D46F56", rough=0.8))
    m.add(shapes.sphere(0.018, 12, 8).xf(translate(c + [0, 0.05, -0.36])), Material("button", "#FFE0A8", rough=0.4))
    m.add(shapes.rounded_box(0.12, 0.08, 0.04, 0.02, 3).xf(translate(c + [0, -0.08, -0.35])),
          Material("pocket", "#F6A48A", rough=0.8))
    for s in (-1, 1):
        strap = [c + [s * 0.09, 0.08, -0.27], c + [s * 0.22, 0.1, -0.14], c + [s * 0.29, 0.0, -0.02],
                 c + [s * 0.2, -0.12, -0.18], c + [s * 0.09, -0.1, -0.3]]
        m.add(shapes.tube(strap, 0.014, n=20, nu=8, flat=0.5), pack)
    p, _ = head.surf(0, 90, -0.02)
    m.add(props.leaf(0.1, 0.05, 0.01).xf(chain(rot_z(-30), translate(p))), Material("peach leaf", "#8CC084", rough=0.6))
    return m


def rainbutton():
    m0 = Model("rainbutton")
    seat = cloud(m0, "#E6F1FC", seed=3)
    r = 0.26
    drop = shapes.lathe([(0, -0.9), (0.6, -0.82), (0.95, -0.45), (1.0, 0.0), (0.8, 0.45), (0.45, 0.85), (0.15, 1.2),
                         (0, 1.35)], 48, smooth=28).xf(scale(r, r * 0.9, r * 0.95))
    m, head, c = drifter("#8EC5E8", seat, radius=r, body=drop,
                         arms=((-0.2, -0.04, 0.16), (0.16, 0.02, 0.2)))
    m.parts = m0.parts + m.parts
    # umbrella held in the right hand
    hand = c + np.array([0.16, 0.02, 0.2])
    top = c + np.array([0.1, 0.58, 0.05])
    axis = unit(top - hand)
    canopy_prof = [(0, 0.16), (0.12, 0.14), (0.24, 0.09), (0.33, 0.02), (0.36, -0.02), (0.345, -0.025),
                   (0.32, 0.0), (0.22, 0.06), (0.1, 0.1), (0, 0.11)]
    canopy = shapes.lathe(canopy_prof, 64, smooth=24).mapped(
        lambda p: p - np.stack([0 * p[:, 0], 0.02 * (0.5 + 0.5 * np.cos(8 * np.arctan2(p[:, 0], p[:, 2])))
                                * (np.hypot(p[:, 0], p[:, 2]) / 0.36) ** 3, 0 * p[:, 0]], 1))
    place = aim(top - axis * 0.05, axis)

    m.add(canopy.xf(place), Material("umbrella", "#FFFFFF", rough=0.6,
                                     texture=Texture("gores", textures.gores, (1, 1))))
    m.add(shapes.sphere(0.02, 12, 8).xf(translate(top + axis * 0.11)), Material("umbrella tip", "#F2A65A", rough=0.5))
    handle = [hand + axis * 0.0, top]
    m.add(shapes.tube(handle, 0.009, n=6, nu=8, caps=2), Material("umbrella shaft", "#9A7A5A", rough=0.5))
    hook = [hand, hand - axis * 0.06, hand - axis * 0.09 + [0.03, 0, 0], hand - axis * 0.07 + [0.05, 0, 0]]
    m.add(shapes.tube(hook, 0.012, n=14, nu=8, caps=2), Material("umbrella handle", "#F2A65A", rough=0.5))
    drops = Material("raindrops", "#BFE3FA", rough=0.2, emissive="#8EC5E8", glow=0.3)
    for p in ((-0.34, 0.8, 0.1), (-0.28, 0.6, -0.1), (0.42, 0.4, 0.05)):
        d = shapes.lathe([(0, -1), (0.7, -0.6), (0.6, 0.2), (0, 1.2)], 16, smooth=10).xf(scale(0.025))
        m.add(d.xf(translate(p)), drops)
    return m


def mintstar():
    m0 = Model("mintstar")
    seat = cloud(m0, "#FFF4DA", seed=4)
    r = 0.3
    body = shapes.puffy(shapes.star_outline(5, r * 1.12, r * 0.72, 0.6), r * 0.6, nu=80, nv=20, roundness=0.45)
    m, head, c = drifter("#9FDDC0", seat, radius=r * 0.85, body=body,
                         arms=((-0.3, -0.08, 0.08), (0.3, -0.08, 0.08)))
    m.parts = m0.parts + m.parts
    scarf = Material("scarf", "#FFFFFF", rough=0.9, texture=Texture("stripes", textures.stripes, (8, 1)))
    m.add(shapes.torus(0.2, 0.04, 48, 12).xf(chain(scale(1.25, 1, 0.95), rot_x(8), translate(c + [0, -0.1, 0.0]))), scarf)
    tail = [c + [0.12, -0.12, 0.19], c + [0.18, -0.2, 0.22], c + [0.22, -0.3, 0.2]]
    m.add(shapes.tube(tail, 0.035, n=12, nu=12, flat=0.4), scarf)
    for s in (-1, 1):
        m.add(shapes.sphere(0.014, 10, 6).xf(translate(c + [s * 0.05, -0.06, 0.24])),
              Material("sparkle", "#FFF3B0", rough=0.4, emissive="#FFE680", glow=0.8))
    return m


def lanternleaf():
    m0 = Model("lanternleaf")
    seat = cloud(m0, "#F0F7E6", seed=5)
    m, head, c = drifter("#B7D98B", seat, arms=((-0.2, -0.05, 0.18), (0.22, -0.02, 0.14)))
    m.parts = m0.parts + m.parts
    leaf = props.leaf(0.5, 0.34, 0.02).mapped(
        lambda p: p + np.stack([0 * p[:, 0], 0 * p[:, 0], -1.6 * p[:, 0] ** 2 - 0.3 * (p[:, 1] - 0.2) ** 2], 1))
    m.add(leaf.xf(chain(translate(0, -0.18, 0), rot_x(-78), rot_y(10), translate(c + [0, 0.28, -0.02]))),
          Material("leaf hat", "#6FAE4E", rough=0.6))
    m.add(shapes.tube([c + [0, 0.24, 0.0], c + [0.0, 0.31, 0.02], c + [0.04, 0.35, 0.05]], 0.012, n=10, nu=8),
          Material("leaf stem", "#4E8A38", rough=0.6))
    hand = c + np.array([0.22, -0.02, 0.14])
    lan = hand + np.array([0.06, -0.16, 0.04])
    m.add(shapes.tube([hand, hand + [0.04, 0.04, 0.0], lan + [0, 0.1, 0]], 0.006, n=10, nu=6, caps=2),
          Material("lantern cord", "#6B4A30", rough=0.6))
    body = shapes.lathe([(0, -0.07), (0.05, -0.07), (0.065, -0.02), (0.065, 0.03), (0.05, 0.07), (0, 0.07)], 28,
                        smooth=16)
    m.add(body.xf(translate(lan)), Material("lantern glow", "#FFE9A8", rough=0.4, emissive="#FFC85A", glow=1.0))
    frame = Material("lantern frame", "#7A5A3A", rough=0.5)
    m.add(shapes.cylinder(0.045, 0.02, 20, 0.006, y0=0.065).xf(translate(lan)), frame)
    m.add(shapes.cylinder(0.05, 0.018, 20, 0.006, y0=-0.085).xf(translate(lan)), frame)
    m.add(shapes.torus(0.02, 0.005, 16, 6).xf(chain(rot_x(90), translate(lan + [0, 0.095, 0]))), frame)
    for k in range(4):
        a = np.radians(45 + 90 * k)
        d = np.array([np.sin(a), 0, np.cos(a)]) * 0.064
        m.add(shapes.tube([lan + d + [0, -0.07, 0], lan + d * 1.02, lan + d + [0, 0.07, 0]], 0.005, n=6, nu=6, caps=1), frame)
    for p in ((-0.3, 0.72, 0.1), (0.38, 0.62, -0.1)):
        m.add(shapes.sphere(0.016, 10, 6).xf(translate(p)), Material("firefly", "#FFF3B0", rough=0.4,
                                                                     emissive="#FFE680", glow=0.9))
    return m


def snowmote():
    m0 = Model("snowmote")
    seat = cloud(m0, "#D5E4F6", seed=6)
    r = 0.27
    dirs = [(0.1, (np.cos(a), 0.1 * np.sin(3 * a), np.sin(a))) for a in np.radians([20, 160, 220, 270, 320])]
    dirs += [(0.08, (0, 1, 0)), (0.05, (0.5, 0.8, -0.5))]
    body = lumpy(shapes.ellipsoid(r, r * 0.9, r * 0.95, 56, 36), np.zeros(3), dirs, width=0.4)
    m, head, c = drifter("#EEF5FC", seat, radius=r, body=body, texture=PLUSH, glow=0.1)
    m.parts = m0.parts + m.parts
    band = Material("earmuff band", "#5F8FD0", rough=0.5, metal=0.2)
    m.add(shapes.tube(arc((0, 0, 0), r * 1.02, 10, 170, 12) + c, 0.016, n=24, nu=8), band)
    for s in (-1, 1):
        m.add(shapes.ellipsoid(0.07, 0.08, 0.07, 24, 16).xf(translate(c + [s * r * 0.98, 0.0, 0])),
              Material("earmuff fluff", "#8FB6EC", rough=0.95, texture=PLUSH))
    flake = Material("snowflake", "#FFFFFF", rough=0.3, emissive="#DDEBFF", glow=0.6)
    for x, y, z, sz in ((0.0, 0.0, 0.0, 0.06), (-0.34, 0.8, 0.02, 0.035), (0.36, 0.9, -0.05, 0.03)):
        arms = [shapes.tube([[0, 0, 0], [sz * np.cos(a), sz * np.sin(a), 0]], sz * 0.14, n=4, nu=6, caps=2)
                for a in np.radians(np.arange(0, 360, 60))]
        pos = head.surf(-40, 50, 0.01)[0] if sz == 0.06 else np.array([x, y, z])
        tilt = chain(rot_x(-30), rot_y(-40)) if sz == 0.06 else np.eye(4)
        m.add([a.xf(chain(tilt, translate(pos))) for a in arms], flake)
    return m


FIGURES = {
    "glowdrift-moonbell": moonbell,
    "glowdrift-peachpuff": peachpuff,
    "glowdrift-rainbutton": rainbutton,
    "glowdrift-mintstar": mintstar,
    "glowdrift-lanternleaf": lanternleaf,
    "glowdrift-snowmote": snowmote,
}
