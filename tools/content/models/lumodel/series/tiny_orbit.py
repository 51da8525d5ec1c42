"""tinyOrbit: chibi astronauts with big round helmets, glowing faces on dark visors, padded suits."""
import numpy as np

from .. import face, props, shapes, textures
from ..model import Material, Model, Texture
from ..vec import aim, chain, rot_x, rot_y, rot_z, scale, translate

QUILT = Texture("quilted", textures.quilted, (6, 3))
VISOR = Material("visor", "#FFFFFF", rough=0.12, metal=0.2, texture=Texture("visor", textures.visor))
SHELL = Material("helmet", "#F6F4F0", rough=0.32, metal=0.05)
SOLE = Material("sole", "#4A4E57", rough=0.7)
GLOW_BLUSH = Material("screen blush", "#FF9DB0", rough=0.4, emissive="#FF7C9A", glow=0.55)

R = 0.3
HC = np.array([0.0, 0.64, 0.0])


def _wrap(mesh, centre, radius, yaw0=0.0, pitch0=0.0):
    """Bend a piece modelled flat around the origin onto a sphere: x, y become arc lengths, z height."""
    def fn(p):
        yaw = np.radians(yaw0) + p[:, 0] / radius
        pitch = np.radians(pitch0) + p[:, 1] / radius
        r = radius + p[:, 2]
        return centre + r[:, None] * np.stack([np.cos(pitch) * np.sin(yaw), np.sin(pitch),
                                               np.cos(pitch) * np.cos(yaw)], 1)
    return mesh.mapped(fn)


def astronaut(suit, trim, hands, sleepy=False, eye_glow="#BFF4FF"):
    """The shared body; hands are the two glove centres (left, right). Returns (model, helmet head)."""
    m = Model("tiny orbit")
    suit_m = Material("suit", suit, rough=0.82, texture=QUILT)
    trim_m = Material("suit trim", trim, rough=0.6)
    # torso, belt and collar
    torso = [(0, 0.13), (0.16, 0.13), (0.2, 0.17), (0.215, 0.27), (0.2, 0.37), (0.15, 0.43), (0, 0.44)]
    m.add(shapes.lathe(torso, 40, smooth=20), suit_m)
    m.add(shapes.torus(0.205, 0.025, 40, 8).xf(translate(0, 0.19, 0)), trim_m)
    m.add(shapes.torus(0.19, 0.04, 40, 10).xf(translate(0, 0.42, 0)), trim_m)
    # legs and chunky boots
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.09, 0.2, 0], [s * 0.1, 0.1, 0.01]], 0.082, n=6, nu=16, caps=3), suit_m)
        m.add(shapes.rounded_box(0.15, 0.1, 0.2, 0.045, 4).xf(translate(s * 0.1, 0.065, 0.03)), trim_m)
        m.add(shapes.rounded_box(0.16, 0.03, 0.21, 0.014, 3).xf(translate(s * 0.1, 0.015, 0.03)), SOLE)
    # arms ending in round gloves
    for s, h in zip((-1, 1), hands):
        sh = np.array([s * 0.19, 0.37, 0.0])
        h = np.array(h)
        elbow = (sh + h) / 2 + np.array([s * 0.05, -0.03, -0.01])
        m.add(shapes.tube([sh, elbow, h], [0.062, 0.058, 0.055], n=12, nu=14, caps=3), suit_m)
        m.add(shapes.torus(0.052, 0.016, 20, 6).xf(aim(h + (sh - h) * 0.12, sh - h)), trim_m)
        m.add(shapes.ellipsoid(0.062, 0.058, 0.062, 20, 12).xf(translate(h)), trim_m)
    # chest control box and buttons
    box_place = chain(rot_x(-8), translate(0, 0.3, 0.19))
    m.add(shapes.rounded_box(0.15, 0.09, 0.05, 0.018, 3).xf(box_place), SHELL)
    for k, col in enumerate(["#F25C54", "#F2C94C", "#5CC8F2"]):
        m.add(shapes.sphere(0.013, 10, 6).xf(chain(translate(-0.04 + k * 0.04, 0.005, 0.026), box_place)),
              Material("button", col, rough=0.35, emissive=col, glow=0.4))
    # backpack
    m.add(shapes.rounded_box(0.3, 0.3, 0.14, 0.05, 4).xf(translate(0, 0.32, -0.2)), SHELL)
    for s in (-1, 1):
        m.add(shapes.cylinder(0.035, 0.22, 20, 0.015).xf(translate(s * 0.1, 0.2, -0.285)), trim_m)
    # helmet with neck ring, ear pods and the visor
    m.add(shapes.sphere(R, 44, 28).xf(translate(HC)), SHELL)
    m.add(shapes.torus(0.2, 0.04, 40, 10).xf(translate(0, HC[1] - 0.23, 0)), trim_m)
    for s in (-1, 1):
        m.add(shapes.cylinder(0.08, 0.05, 24, 0.02).xf(chain(rot_z(-90 * s), translate(HC + [s * 0.275, 0, 0]))), trim_m)
    visor = shapes.superellipsoid(0.215, 0.155, 0.03, 0.45, 0.45, 36, 20)
    uv = np.stack([visor.pos[:, 0] / 0.43 + 0.5, 0.5 - visor.pos[:, 1] / 0.31], 1)
    visor.uv = uv
    m.add(_wrap(visor, HC, R + 0.003, 0, -4), VISOR)
    glass = face.Head(HC, (R + 0.03, R + 0.03, R + 0.03))
    eye_m = Material("screen eyes", "#E8FBFF", rough=0.3, emissive=eye_glow, glow=1.0)
    if sleepy:
        m.add(face.arc_eyes(glass, yaw=17, pitch=-2, w=0.045, bend=0.018, thick=0.01), eye_m)
    else:
        for s in (-1, 1):
            m.add(glass.place(shapes.ellipsoid(0.033, 0.045, 0.014, 16, 10), s * 16, 0, -0.004), eye_m)
    m.add(face.smile(glass, pitch=-14, width=5, depth=2.5, thick=0.007), eye_m)
    m.add([glass.place(shapes.ellipsoid(0.03, 0.016, 0.006, 12, 6), s * 28, -9, -0.002) for s in (-1, 1)], GLOW_BLUSH)
    return m, face.Head(HC, (R, R, R))


def patch(m, color, emblem="star", where=(-0.14, 0.33, 0.15), turn=-40):
    """Round mission patch on the chest or shoulder."""
    place = chain(rot_y(turn), translate(where))
    m.add(shapes.cylinder(0.048, 0.014, 28, 0.006).xf(chain(rot_x(90), place)), Material("patch", "#2D3A5C", rough=0.8))
    m.add(shapes.torus(0.046, 0.006, 28, 6).xf(chain(rot_x(90), translate(0, 0, 0.014), place)),
          Material("patch rim", color, rough=0.6))
    if emblem == "star":
        e = props.star(0.028, 0.006, nu=40, nv=6)
    else:
        e = shapes.ellipsoid(0.022, 0.022, 0.006, 14, 8)
    m.add(e.xf(chain(translate(0, 0, 0.015), place)), Material("patch emblem", "#FFE27A", rough=0.5))


def orbit_scout():
    m, helmet = astronaut("#E9A166", "#D9DDE4", [(-0.08, 0.3, 0.24), (0.08, 0.3, 0.24)])
    p, n = helmet.surf(-35, 55)
    m.add(shapes.tube([p, p + n * 0.08 + [0, 0.06, 0], p + n * 0.1 + [0.02, 0.16, 0]], 0.01, n=12, nu=8),
          Material("antenna", "#8A929E", rough=0.4, metal=0.6))
    m.add(shapes.sphere(0.03, 16, 10).xf(translate(p + n * 0.1 + [0.02, 0.17, 0])),
          Material("antenna tip", "#F25C54", rough=0.4, emissive="#F25C54", glow=0.5))
    dark = Material("binoculars", "#3B3F48", rough=0.5, metal=0.3)
    for s in (-1, 1):
        m.add(shapes.cylinder(0.04, 0.12, 24, 0.012).xf(chain(rot_x(90), translate(s * 0.045, 0.35, 0.24))), dark)
        m.add(shapes.cylinder(0.03, 0.004, 20, 0.0015, steps=1).xf(chain(rot_x(90), translate(s * 0.045, 0.35, 0.36))),
              Material("lens", "#8FD3FF", rough=0.1, metal=0.2, emissive="#4AA8E8", glow=0.3))
    m.add(shapes.rounded_box(0.05, 0.03, 0.06, 0.01, 2).xf(translate(0, 0.35, 0.3)), dark)
    patch(m, "#E9A166")
    return m


def moon_napper():
    m, helmet = astronaut("#B8A4DA", "#E9E4F5", [(-0.14, 0.28, 0.2), (0.14, 0.26, 0.22)], sleepy=True)
    pillow = props.crescent(0.17, 0.11, span=(150, 420), n=28, nu=20)
    m.add(pillow.xf(chain(scale(1, 1, 0.9), rot_z(-30), translate(0.0, 0.3, 0.27))),
          Material("crescent pillow", "#F4E08A", rough=0.9, texture=Texture("plush", textures.plush, (6, 3))))
    cap_prof = [(0.0, 0.0), (0.305, 0.0), (0.3, 0.04), (0.27, 0.1), (0.2, 0.18), (0.12, 0.24), (0.0, 0.27)]
    cap = shapes.lathe(cap_prof, 48, smooth=14)

    def flop(p):
        t = np.clip(p[:, 1] / 0.27, 0, 1)
        return p + np.stack([0.22 * t ** 2.2, -0.05 * t ** 3, 0 * t], 1)
    cap_place = chain(rot_z(12), rot_x(-10), translate(HC + [0, 0.13, 0]))
    starry = Material("night cap", "#FFFFFF", rough=0.88, texture=Texture("starry", lambda: textures.starry(), (4, 2)))
    m.add(cap.mapped(flop).xf(cap_place), starry)
    m.add(shapes.torus(0.3, 0.035, 48, 8).xf(cap_place), Material("cap band", "#F6F1FF", rough=0.9))
    tip = (cap_place @ np.array([0.22, 0.22, 0.0, 1.0]))[:3]
    m.add(shapes.sphere(0.05, 18, 12).xf(translate(tip)),
          Material("pompom", "#FFF6D8", rough=0.95, texture=Texture("plush", textures.plush, (6, 3))))
    zmat = Material("zzz", "#E6DEFF", rough=0.5, emissive="#C9B8FF", glow=0.7)
    for k, (x, y, s) in enumerate([(0.33, 0.98, 0.05), (0.42, 1.08, 0.035)]):
        z = [[-s, s, 0], [s, s, 0], [-s, -s, 0], [s, -s, 0]]
        m.add(shapes.tube(np.array(z) + [x, y, 0.05], 0.009, n=12, nu=6, caps=2), zmat)
    patch(m, "#B8A4DA", "moon")
    return m


def rover_buddy():
    m, helmet = astronaut("#6FB3A6", "#DCE3E1", [(-0.24, 0.22, 0.08), (0.2, 0.2, 0.15)])
    rover = chain(rot_y(-25), translate(0.36, 0.0, 0.22))
    body = Material("rover body", "#F2F0EA", rough=0.45)
    m.add(shapes.rounded_box(0.24, 0.09, 0.16, 0.03, 4).xf(chain(translate(0, 0.1, 0), rover)), body)
    m.add(shapes.rounded_box(0.2, 0.03, 0.14, 0.012, 3).xf(chain(translate(0, 0.155, 0), rover)),
          Material("rover deck", "#6FB3A6", rough=0.6))
    tyre = Material("tyre", "#3A3D44", rough=0.85)
    hub = Material("hub", "#C2C8CF", rough=0.35, metal=0.6)
    for i in (-1, 0, 1):
        for s in (-1, 1):
            p = translate(i * 0.085, 0.035, s * 0.09)
            m.add(shapes.torus(0.024, 0.014, 20, 8).xf(chain(rot_x(90), p, rover)), tyre)
            m.add(shapes.cylinder(0.014, 0.03, 12, 0.005, y0=-0.015).xf(chain(rot_x(90), p, rover)), hub)
    m.add(shapes.cylinder(0.008, 0.1, 10, 0.003).xf(chain(translate(-0.07, 0.16, 0), rover)), hub)
    dish = shapes.lathe([(0, 0), (0.045, 0.018), (0.05, 0.024), (0.04, 0.022), (0, 0.008)], 24)
    m.add(dish.xf(chain(rot_x(60), translate(-0.07, 0.26, 0), rover)), body)
    head = chain(translate(0.07, 0.2, 0), rover)
    m.add(shapes.rounded_box(0.08, 0.06, 0.07, 0.02, 3).xf(head), body)
    for s in (-1, 1):
        m.add(shapes.sphere(0.014, 12, 8).xf(chain(translate(0.03, 0.005, s * 0.018), head)),
              Material("rover eyes", "#2E3440", rough=0.2, emissive="#8FE3D3", glow=0.5))
    m.add(shapes.cylinder(0.012, 0.05, 10, 0.004).xf(chain(translate(0.07, 0.13, 0), rover)), hub)
    patch(m, "#6FB3A6", "moon")
    return m


def star_signal():
    m, helmet = astronaut("#F7F3E6", "#F2C94C", [(-0.16, 0.27, 0.2), (0.26, 0.52, 0.08)])
    pole = Material("beacon pole", "#B8BEC8", rough=0.35, metal=0.7)
    top = np.array([0.3, 0.9, 0.1])
    m.add(shapes.tube([[0.25, 0.2, 0.07], [0.28, 0.7, 0.09], top], 0.012, n=10, nu=10, caps=2), pole)
    m.add(props.star(0.11, 0.04).xf(chain(rot_z(-6), translate(top + [0, 0.08, 0]))),
          Material("beacon star", "#FFE27A", rough=0.4, emissive="#FFD23F", glow=0.9))
    ray = Material("beacon rays", "#FFF6C8", rough=0.5, emissive="#FFE680", glow=0.8)
    for a in (20, 80, 140, 200, 260, 320):
        d = np.array([np.cos(np.radians(a)), np.sin(np.radians(a)), 0])
        m.add(shapes.sphere(0.012, 10, 6).xf(translate(top + [0, 0.08, 0] + d * 0.16)), ray)
    stripe = Material("suit stripe", "#F2C94C", rough=0.7)
    m.add(shapes.torus(0.212, 0.018, 48, 8).xf(translate(0, 0.3, 0)), stripe)
    patch(m, "#F2C94C")
    return m


def comet_courier():
    m, helmet = astronaut("#6C9BD2", "#E3E8F0", [(-0.22, 0.25, 0.12), (0.2, 0.25, 0.18)])
    parcel = chain(rot_y(-20), rot_z(8), translate(-0.28, 0.3, 0.1))
    m.add(shapes.rounded_box(0.19, 0.16, 0.24, 0.025, 3).xf(parcel),
          Material("parcel", "#FFFFFF", rough=0.85, texture=Texture("kraft", textures.kraft)))
    m.add(shapes.torus(0.125, 0.007, 32, 6).xf(chain(rot_z(90), scale(1, 0.68, 1.0), parcel)),
          Material("parcel string", "#C0443A", rough=0.7))
    jet = Material("jetpack", "#E3E8F0", rough=0.4, metal=0.2)
    for s in (-1, 1):
        m.add(shapes.cylinder(0.05, 0.24, 24, 0.02).xf(translate(s * 0.09, 0.2, -0.3)), jet)
        m.add(shapes.lathe([(0, 0), (0.04, 0.0), (0.045, 0.04), (0.028, 0.05), (0, 0.05)], 20)
              .xf(chain(rot_x(180), translate(s * 0.09, 0.2, -0.3))), SOLE)
    swoosh = Material("comet tail", "#FFF2C4", rough=0.5, emissive="#FFD27A", glow=0.8)
    pts = [[0.0, 0.12, -0.32], [0.12, 0.02, -0.44], [0.27, 0.12, -0.5], [0.32, 0.36, -0.44], [0.26, 0.56, -0.38]]
    m.add(shapes.tube(pts, lambda t: 0.06 * (1 - t) ** 0.7 + 0.008, n=28, nu=12), swoosh)
    pts2 = [[0.0, 0.12, -0.3], [0.05, 0.0, -0.42], [0.19, 0.02, -0.52], [0.25, 0.2, -0.56]]
    m.add(shapes.tube(pts2, lambda t: 0.04 * (1 - t) ** 0.7 + 0.006, n=24, nu=12),
          Material("comet tail blue", "#CFE3FF", rough=0.5, emissive="#8FB8F0", glow=0.6))
    m.add(props.star(0.065, 0.025).xf(chain(rot_z(15), translate(0.25, 0.6, -0.37))),
          Material("comet head", "#FFE27A", rough=0.4, emissive="#FFD23F", glow=0.9))
    patch(m, "#6C9BD2", "star", where=(0.14, 0.33, 0.15), turn=40)
    return m


def solar_gardener():
    m, helmet = astronaut("#8CC084", "#E8EDE2", [(-0.08, 0.28, 0.25), (0.08, 0.28, 0.25)])
    pot = chain(translate(0, 0.22, 0.3))
    m.add(shapes.lathe([(0, 0), (0.06, 0), (0.075, 0.09), (0.085, 0.095), (0.085, 0.115), (0.07, 0.115),
                        (0, 0.1)], 32).xf(pot), Material("terracotta", "#C8734F", rough=0.8))
    m.add(shapes.cylinder(0.07, 0.01, 28, 0.003, y0=0.1).xf(pot), Material("soil", "#5B4032", rough=0.95))
    sprout = Material("sprout", "#7CC35B", rough=0.6)
    m.add(shapes.tube([[0, 0.1, 0], [0.005, 0.17, 0], [-0.005, 0.22, 0.01]], 0.008, n=10, nu=8).xf(pot), sprout)
    for s in (-1, 1):
        m.add(props.leaf(0.1, 0.055, 0.01).xf(chain(rot_z(-s * 60), rot_y(s * 15), translate(0, 0.2, 0.01), pot)), sprout)
    panel = chain(rot_x(-20), translate(0, 0.6, -0.32))
    cells = Material("solar panel", "#FFFFFF", rough=0.3, metal=0.3, texture=Texture("solar_cells", textures.solar_cells))
    for s in (-1, 1):
        m.add(shapes.rounded_box(0.26, 0.18, 0.02, 0.008, 2).xf(chain(rot_y(s * 12), translate(s * 0.14, 0, 0), panel)),
              cells)
    m.add(shapes.cylinder(0.012, 0.26, 10, 0.004).xf(translate(0, 0.42, -0.3)),
          Material("panel mast", "#B8BEC8", rough=0.35, metal=0.7))
    patch(m, "#8CC084", "moon")
    return m


FIGURES = {
    "tiny-orbit-orbit-scout": orbit_scout,
    "tiny-orbit-moon-napper": moon_napper,
    "tiny-orbit-rover-buddy": rover_buddy,
    "tiny-orbit-star-signal": star_signal,
    "tiny-orbit-comet-courier": comet_courier,
    "tiny-orbit-solar-gardener": solar_gardener,
}
