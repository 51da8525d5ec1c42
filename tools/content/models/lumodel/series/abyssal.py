"""abyssalReverie: cute-eerie deep-sea dream monsters with tentacles, many eyes and glowing spots."""
import numpy as np

from .. import face, props, shapes, textures
from ..face import SHINE
from ..model import Material, Model, Texture
from ..vec import aim, chain, rot_x, rot_y, rot_z, scale, translate, unit

EYE = Material("eye", "#0E0B1A", rough=0.15)
SCALES = Texture("scales", textures.scales, (8, 4))


def glossy(name, color, rough=0.4, texture=None):
    return Material(name, color, rough=rough, texture=texture)


def glow(name, color, strength=1.0):
    return Material(name, color, rough=0.35, emissive=color, glow=strength)


def tentacle(base, direction, length, radius, curl=1.2, start=-0.3, n=7, twist=0.0):
    """A tapering tentacle: heads along `direction`, starting `start` radians below level, tip curling up."""
    d = unit(np.array([direction[0], 0.0, direction[2]]))
    side = np.cross(d, [0.0, 1.0, 0.0])
    pts, p = [np.asarray(base, dtype=np.float64)], np.asarray(base, dtype=np.float64)
    step = length / (n - 1)
    for k in range(1, n):
        t = k / (n - 1)
        th = start + curl * np.pi * t ** 2
        p = p + step * (d * np.cos(th) + np.array([0, 1.0, 0]) * np.sin(th) + side * twist * t)
        pts.append(p)
    return shapes.tube(pts, lambda t: radius * (1 - 0.82 * t), n=18, nu=12, caps=3)


def spots(head, places, size, lift=-0.004):
    return [head.place(shapes.ellipsoid(size, size, size * 0.5, 10, 6), y, p, lift) for y, p in places]


def star_sleep_priest():
    m = Model("star-sleep priest")
    robe = Material("robe", "#FFFFFF", rough=0.55,
                    texture=Texture("starry_robe", lambda: textures.starry(256, "#5B5FA8", "#F4E3A1", 141), (5, 2)))
    skin = glossy("squid skin", "#9FC6DA", 0.4)
    prof = [(0, 0), (0.3, 0), (0.31, 0.02), (0.27, 0.12), (0.2, 0.3), (0.15, 0.44), (0, 0.47)]
    m.add(shapes.lathe(prof, 48, smooth=18), robe)
    m.add(shapes.torus(0.295, 0.022, 48, 8).xf(translate(0, 0.025, 0)), glossy("robe hem", "#D6B85A", 0.4))
    hc = np.array([0, 0.64, 0.02])
    head = face.Head(hc, (0.24, 0.23, 0.22))
    m.add(shapes.ellipsoid(*head.r, 40, 28).xf(translate(hc)), skin)
    # hood: a shell open at the front in a pointed arch, its edge thickened by a rolled rim
    hood_r = np.array([0.29, 0.3, 0.28])
    hood_c = hc + [0, 0.02, -0.02]

    def hood_fn(u, v):
        yaw = np.radians(58 + 244 * u)
        pitch = np.radians(-42 + 132 * v)
        tip = np.clip((pitch - 0.8) / 0.77, 0, 1) ** 2
        x = hood_r[0] * np.cos(pitch) * np.sin(yaw)
        y = hood_r[1] * np.sin(pitch) + 0.06 * tip
        z = hood_r[2] * np.cos(pitch) * np.cos(yaw) - 0.09 * tip
        return x + hood_c[0], y + hood_c[1], z + hood_c[2]
    hood_mat = Material("hood", "#5B5FA8", rough=0.55, double_sided=True)
    m.add(shapes.surface(hood_fn, 48, 24), hood_mat)
    edge = [hood_fn(np.array(0.0), np.array(v)) for v in np.linspace(0, 1, 8)]
    edge += [hood_fn(np.array(1.0), np.array(v)) for v in np.linspace(1, 0, 8)[1:]]
    m.add(shapes.tube(np.array(edge, dtype=np.float64), 0.022, n=40, nu=10), glossy("hood rim", "#D6B85A", 0.4))
    eyes, lights = face.round_eyes(head, yaw=24, pitch=6, w=0.05, h=0.055, depth=0.028)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.arc_eyes(head, yaw=24, pitch=15, w=0.05, bend=0.012, thick=0.006, smile=True),
          glossy("eyelid", "#3D4E7A", 0.5))
    m.add(face.blush(head, yaw=44, pitch=-6, w=0.04, h=0.022), Material("blush", "#E99AC0", rough=0.7))
    m.add(spots(head, [(-12, 34), (0, 38), (12, 34)], 0.012), glow("forehead spots", "#8FF0FF", 0.9))
    for k, yaw in enumerate((-28, -14, 0, 14, 28)):
        p, n = head.surf(yaw, -26, -0.02)
        length = 0.12 if k in (0, 4) else 0.16
        pts = [p, p + n * 0.03 + [0, -length * 0.5, 0], p + n * 0.02 + [0.02 * np.sign(yaw), -length, 0.015]]
        m.add(shapes.tube(pts, lambda t: 0.026 * (1 - 0.75 * t), n=10, nu=10, caps=3), skin)
    # sleeves and little hands on the staff
    for s, hand in ((-1, (-0.2, 0.3, 0.18)), (1, (0.25, 0.34, 0.14))):
        sh = np.array([s * 0.15, 0.42, 0.0])
        m.add(shapes.tube([sh, (sh + hand) / 2 + [s * 0.04, -0.02, 0], hand], [0.05, 0.06, 0.065], n=10, nu=14, caps=3),
              Material("sleeve", "#4A4E92", rough=0.55))
        m.add(shapes.sphere(0.045, 16, 10).xf(translate(np.array(hand) + [0, 0, 0.02])), skin)
    wood = glossy("staff", "#6B4A6E", 0.45)
    m.add(shapes.tube([[0.27, 0.0, 0.15], [0.26, 0.5, 0.15], [0.27, 0.86, 0.14]], 0.016, n=10, nu=10, caps=2), wood)
    m.add(shapes.torus(0.06, 0.012, 32, 8).xf(chain(rot_x(90), translate(0.27, 0.93, 0.14))), glossy("staff ring", "#D6B85A", 0.35))
    m.add(props.star(0.075, 0.03).xf(translate(0.27, 0.93, 0.14)), glow("staff star", "#FFE58A", 0.9))
    return m


def tide_oracle():
    m = Model("tide oracle")
    bell_m = Material("bell", "#5DBAC2", rough=0.35, emissive="#1E6E7A", glow=0.2)
    hc = np.array([0, 0.62, 0])
    head = face.Head(hc, (0.34, 0.3, 0.33))
    ph = np.radians(np.linspace(-28, 90, 16))
    prof = [(0.0, -0.05), (0.22, -0.06)] + [(0.34 * np.cos(a), 0.3 * np.sin(a)) for a in ph]
    bell = shapes.lathe(prof, 56).mapped(
        lambda p: p + np.stack([0 * p[:, 0], 0.018 * np.cos(9 * np.arctan2(p[:, 0], p[:, 2])) * (p[:, 1] < -0.1),
                                0 * p[:, 0]], 1))
    m.add(bell.xf(translate(hc)), bell_m)
    eyes, lights = face.round_eyes(head, yaw=22, pitch=2, w=0.055, h=0.065, depth=0.03)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=40, pitch=-8, w=0.045, h=0.025), Material("blush", "#F29AB8", rough=0.6))
    m.add(face.smile(head, pitch=-12, width=6, depth=3, thick=0.007), glossy("mouth", "#1F3D4A"))
    # inner body under the bell and the trailing frills
    body = glossy("inner body", "#BFEDEA", 0.4)
    m.add(shapes.ellipsoid(0.16, 0.26, 0.15, 28, 18).xf(translate(0, 0.3, 0)), body)
    frill = Material("frills", "#9ADFE0", rough=0.4, emissive="#4FB8C0", glow=0.25)
    for k in range(1, 9):
        a = np.radians(k * 40)
        d = np.array([np.sin(a), 0, np.cos(a)])
        top = hc + [0, -0.1, 0] + d * 0.26
        pts = [top, top + d * 0.06 + [0, -0.18, 0], top + d * 0.1 + [0, -0.34, 0] + np.cross(d, [0, 1, 0]) * 0.05,
               top + d * 0.16 + [0, -0.54, 0]]
        m.add(shapes.tube(pts, lambda t: 0.04 * (1 - 0.5 * t), n=18, nu=10, flat=0.35, caps=3), frill)
    for s in (-1, 1):
        sh = np.array([s * 0.13, 0.4, 0.08])
        hand = np.array([s * 0.07, 0.33, 0.3])
        m.add(shapes.tube([sh, (sh + hand) / 2 + [s * 0.06, -0.04, 0], hand], [0.04, 0.035, 0.03], n=10, nu=10), body)
    m.add(shapes.sphere(0.085, 28, 18).xf(translate(0, 0.36, 0.34)), glow("pearl", "#F6EEFF", 0.85))
    m.add(shapes.torus(0.07, 0.012, 32, 8).xf(translate(0, 0.305, 0.34)), glossy("pearl cradle", "#E8D9A8", 0.3))
    m.add(spots(head, [(y, 38) for y in (-60, -30, 0, 30, 60)], 0.018), glow("bell spots", "#C9FFF8", 1.0))
    return m


def coral_warden():
    m = Model("coral warden")
    shell = Material("crab shell", "#D9745F", rough=0.45, texture=SCALES)
    pale = glossy("crab belly", "#F2C2A8", 0.5)
    hc = np.array([0, 0.34, 0])
    head = face.Head(hc, (0.36, 0.24, 0.28))
    m.add(shapes.ellipsoid(*head.r, 48, 30).xf(translate(hc)), shell)
    m.add(shapes.ellipsoid(0.28, 0.14, 0.2, 32, 18).xf(translate(0, 0.24, 0.06)), pale)
    eyes, lights = face.round_eyes(head, yaw=20, pitch=10, w=0.06, h=0.07, depth=0.032)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=38, pitch=-4, w=0.045, h=0.026), Material("blush", "#F58C8C", rough=0.6))
    m.add(face.cat_mouth(head, pitch=-14, width=5, depth=3, thick=0.007), glossy("mouth", "#5A2222"))
    # coral antlers
    coral = glossy("coral", "#F4A6A0", 0.55)
    for s in (-1, 1):
        base, _ = head.surf(s * 35, 55, -0.02)
        mid = base + [s * 0.06, 0.16, -0.02]
        top = mid + [s * 0.05, 0.12, 0.0]
        m.add(shapes.tube([base, mid, top], [0.035, 0.028, 0.02], n=12, nu=10), coral)
        for off, l in (([s * 0.1, 0.05, 0.03], 0.4), ([-s * 0.04, 0.09, 0.02], 0.6), ([s * 0.07, 0.1, -0.03], 0.85)):
            b = base + (mid - base) * l if l < 0.6 else mid + (top - mid) * (l - 0.5)
            m.add(shapes.tube([b, b + np.array(off) * 0.6, b + np.array(off)], [0.02, 0.016, 0.012], n=8, nu=8), coral)
        m.add(shapes.sphere(0.022, 12, 8).xf(translate(top)), glow("coral glow", "#FFD0C8", 0.6))
    # little legs, claws and the scallop shield
    for s in (-1, 1):
        for k, a in enumerate((-30, 0, 30)):
            d = np.array([s * np.cos(np.radians(a)), 0, np.sin(np.radians(a)) - 0.3])
            b = hc + [0, -0.1, 0] + d * 0.25
            knee = b + d * 0.12 + [0, 0.02, 0]
            foot = b + d * 0.18 + [0, -b[1] + 0.02, 0]
            m.add(shapes.tube([b, knee, foot], [0.05, 0.042, 0.034], n=8, nu=10, caps=3), shell)
    claw_place = chain(rot_z(30), rot_y(-30), translate(-0.4, 0.3, 0.18))
    m.add(shapes.tube([[-0.28, 0.32, 0.05], [-0.36, 0.28, 0.12], [-0.4, 0.3, 0.18]], 0.04, n=8, nu=10), shell)
    m.add(shapes.ellipsoid(0.06, 0.035, 0.1, 20, 12).xf(chain(rot_x(-20), translate(0, 0.03, 0.06), claw_place)), shell)
    m.add(shapes.ellipsoid(0.04, 0.025, 0.08, 16, 10).xf(chain(rot_x(25), translate(0, -0.03, 0.05), claw_place)), shell)
    # scallop shield held on the right
    def fan(th):
        a = th - np.pi / 2
        ribs = 1 + 0.05 * np.cos(14 * a) ** 2
        return np.where(np.abs(a) < 1.4, 0.2 * ribs * (1 - 0.15 * (a / 1.4) ** 2), 0.06)
    shield = shapes.puffy(fan, 0.04, nu=72, nv=10, roundness=0.5).mapped(
        lambda p: p + np.stack([0 * p[:, 0], 0 * p[:, 0], 0.008 * np.cos(28 * np.arctan2(p[:, 0], p[:, 1]))
                                + 0.1 * (1 - (p[:, 0] ** 2 + p[:, 1] ** 2) / 0.04).clip(0)], 1))
    m.add(shield.xf(chain(scale(1.2), rot_z(180), rot_y(35), translate(0.36, 0.42, 0.24))),
          glossy("scallop shield", "#F7C9A8", 0.45))
    m.add(shapes.tube([[0.28, 0.32, 0.05], [0.34, 0.3, 0.15], [0.34, 0.32, 0.22]], 0.04, n=8, nu=10), shell)
    m.add(spots(head, [(y, 30) for y in (-50, -25, 0, 25, 50)], 0.014), glow("shell spots", "#FFE0A8", 0.8))
    return m


def deep_lantern():
    m = Model("deep lantern")
    skin = Material("angler skin", "#3E6D8C", rough=0.4, texture=SCALES)
    belly = glossy("angler belly", "#9CC3CF", 0.45)
    hc = np.array([0, 0.5, 0])
    head = face.Head(hc, (0.36, 0.34, 0.34))
    m.add(shapes.ellipsoid(*head.r, 48, 32).xf(translate(hc)), skin)
    m.add(head.place(shapes.ellipsoid(0.24, 0.16, 0.08, 32, 18), 0, -40, -0.05), belly)
    eyes, lights = face.round_eyes(head, yaw=26, pitch=14, w=0.07, h=0.08, depth=0.038)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=44, pitch=0, w=0.045, h=0.025), Material("blush", "#F29AB8", rough=0.6))
    # wide grin with little teeth
    mouth_pts = [(t * 28, -12 - 7 * (1 - t * t)) for t in np.linspace(-1, 1, 9)]
    m.add(shapes.tube(head.curve(mouth_pts, -0.01), 0.018, n=24, nu=10), glossy("mouth", "#1B2233", 0.5))
    for k, t in enumerate(np.linspace(-0.8, 0.8, 6)):
        p, n = head.surf(t * 28, -12 - 7 * (1 - t * t) + 3.5, 0.0)
        tooth = shapes.lathe([(0, 0), (0.012, 0.0), (0.006, 0.014), (0, 0.022)], 10)
        m.add(tooth.xf(aim(p, -np.array([0, 1.0, 0]) + n * 0.2)), glossy("teeth", "#F4F1E8", 0.35))
    # lure
    base, n = head.surf(0, 62, -0.01)
    pts = [base, base + [0, 0.14, 0.02], base + [0, 0.22, 0.14], base + [0, 0.16, 0.28]]
    m.add(shapes.tube(pts, lambda t: 0.016 * (1 - 0.4 * t), n=20, nu=10), skin)
    bulb = np.array(pts[-1]) + [0, -0.05, 0.0]
    m.add(shapes.sphere(0.06, 24, 16).xf(translate(bulb)), glow("lure", "#BFFFF2", 1.0))
    m.add(shapes.sphere(0.085, 20, 12).xf(translate(bulb)),
          Material("lure halo", "#7FF0E0", rough=0.2, emissive="#38D6C4", glow=0.25, double_sided=False))
    # fins and legs
    fin = Material("fins", "#5FA0B8", rough=0.4)
    for s in (-1, 1):
        def fr(th):
            return 0.1 + 0.03 * np.cos(3 * th)
        f = shapes.puffy(fr, 0.02, 36, 8)
        m.add(f.xf(chain(rot_y(90 * s), rot_z(-s * 20), translate(s * 0.38, 0.48, -0.04))), fin)
        m.add(shapes.tube([[s * 0.12, 0.22, 0], [s * 0.13, 0.08, 0.02]], 0.05, n=6, nu=12, caps=3), skin)
        m.add(shapes.ellipsoid(0.07, 0.04, 0.09, 18, 10).xf(translate(s * 0.13, 0.035, 0.05)), belly)
    tail = shapes.puffy(lambda th: 0.09 + 0.05 * np.cos(2 * th) ** 2, 0.02, 36, 8)
    m.add(tail.xf(chain(rot_y(90), rot_x(20), translate(0, 0.45, -0.4))), fin)
    m.add(spots(head, [(s * y, p) for s in (-1, 1) for y, p in ((60, 20), (75, 0), (70, -20), (95, 10))], 0.016),
          glow("spots", "#BFFFF2", 0.9))
    return m


def ink_dreamer():
    m = Model("ink dreamer")
    skin = glossy("octopus skin", "#6F5FA6", 0.4)
    hc = np.array([0, 0.42, 0])
    head = face.Head(hc, (0.3, 0.32, 0.29))
    mantle = shapes.lathe([(0, -0.2), (0.24, -0.18), (0.3, 0.0), (0.28, 0.18), (0.16, 0.31), (0, 0.34)], 48, smooth=20)
    m.add(mantle.xf(translate(hc)), skin)
    m.add(face.arc_eyes(head, yaw=22, pitch=-6, w=0.05, bend=0.02, thick=0.01), glossy("sleepy eyes", "#1A1430"))
    m.add(face.blush(head, yaw=38, pitch=-16, w=0.05, h=0.028), Material("blush", "#F29AC8", rough=0.6))
    mouth = shapes.ellipsoid(0.022, 0.016, 0.01, 12, 8)
    m.add(head.place(mouth, 0, -22, -0.004), glossy("mouth", "#2A1F45"))
    for k in range(8):
        a = np.radians(k * 45 + 22.5)
        d = np.array([np.sin(a), 0, np.cos(a)])
        base = hc + [0, -0.17, 0] + d * 0.2
        m.add(tentacle(base, d, 0.34, 0.06, curl=1.0 + 0.1 * (k % 3), start=-0.9, twist=0.25 * (-1) ** k), skin)
    # suckers along the front tentacles' undersides hint: pale dots on the mantle instead
    m.add(spots(head, [(s * y, p) for s in (-1, 1) for y, p in ((30, 40), (55, 25), (80, 45))], 0.018),
          glow("dream spots", "#D8B8FF", 0.8))
    ink = Material("ink swirl", "#2A2245", rough=0.3, emissive="#5A3FA0", glow=0.35)
    t = np.linspace(0, 1, 14)
    swirl = np.stack([np.cos(t * 4 * np.pi) * (0.42 - 0.2 * t), 0.15 + 0.75 * t, np.sin(t * 4 * np.pi) * (0.38 - 0.2 * t)], 1)
    m.add(shapes.tube(swirl, lambda s: 0.035 * (1 - 0.75 * s) + 0.006, n=60, nu=12), ink)
    for p, r in (((0.12, 0.95, 0.05), 0.03), ((0.2, 1.02, 0.0), 0.02), ((0.26, 1.07, -0.02), 0.013)):
        m.add(shapes.sphere(r, 14, 8).xf(translate(p)), ink)
    return m


def reef_scribe():
    m = Model("reef scribe")
    body = glossy("scribe body", "#E7C9A0", 0.45)
    shell = Material("nautilus shell", "#C69C6D", rough=0.4,
                     texture=Texture("shell_stripes", lambda: _shell_stripes(), (1, 1)))
    hc = np.array([0, 0.52, 0.06])
    head = face.Head(hc, (0.25, 0.24, 0.23))
    m.add(shapes.ellipsoid(*head.r, 40, 28).xf(translate(hc)), body)
    m.add(shapes.lathe([(0, 0.06), (0.2, 0.08), (0.22, 0.2), (0.16, 0.34), (0, 0.38)], 36, smooth=14), body)
    eyes, lights = face.round_eyes(head, yaw=25, pitch=2, w=0.05, h=0.058, depth=0.028)
    m.add(eyes, EYE).add(lights, SHINE)
    m.add(face.blush(head, yaw=44, pitch=-12, w=0.04, h=0.022), Material("blush", "#F29A8E", rough=0.6))
    m.add(face.smile(head, pitch=-18, width=7, depth=3, thick=0.007), glossy("mouth", "#4A2E22"))
    # coiled nautilus shell on the back: a growing tube along a log spiral in the yz plane
    t = np.linspace(0, 1, 40)
    ang = 2.6 * np.pi * t
    rad = 0.028 * np.exp(0.8 * ang / np.pi)
    c = np.array([0, 0.46, -0.24])
    pts = c + np.stack([0 * t, rad * np.sin(ang), -rad * np.cos(ang)], 1)
    coil = shapes.tube(pts, lambda s: 0.02 + 0.13 * s ** 1.5, n=80, nu=24, caps=4)
    m.add(coil, shell)
    # tentacle skirt and arms
    for k in range(6):
        a = np.radians(k * 60 + 30)
        d = np.array([np.sin(a), 0, np.cos(a)])
        m.add(tentacle(np.array([0, 0.1, 0.02]) + d * 0.14, d, 0.2, 0.045, curl=0.9, start=-0.8), body)
    slate = Material("tablet", "#FFFFFF", rough=0.7, texture=Texture("paper_ink", textures.paper_ink, (1, 1)))
    tab = chain(rot_x(-15), rot_y(15), translate(-0.12, 0.3, 0.3))
    m.add(shapes.planar_uv(shapes.rounded_box(0.22, 0.28, 0.03, 0.012, 3)).xf(tab), slate)
    m.add(shapes.rounded_box(0.24, 0.3, 0.025, 0.012, 3).xf(chain(translate(0, 0, -0.012), tab)),
          glossy("tablet frame", "#7A5A3A", 0.5))
    for s, hand in ((-1, (-0.2, 0.26, 0.3)), (1, (0.16, 0.34, 0.28))):
        sh = np.array([s * 0.16, 0.3, 0.08])
        m.add(shapes.tube([sh, (sh + hand) / 2 + [s * 0.04, -0.02, 0], hand], [0.035, 0.03, 0.028], n=10, nu=10), body)
    quill = chain(rot_z(-30), rot_x(-10), translate(0.17, 0.33, 0.29))
    m.add(props.leaf(0.22, 0.06, 0.008).xf(quill), glossy("quill feather", "#EAF3F5", 0.55))
    m.add(shapes.tube([[0, -0.04, 0.0], [0, 0.2, 0.01]], 0.006, n=6, nu=6).xf(quill), glossy("quill shaft", "#5A6A9A", 0.4))
    m.add(spots(head, [(s * 60, 30) for s in (-1, 1)] + [(0, 50)], 0.014), glow("spots", "#FFE9B0", 0.8))
    return m


def _shell_stripes(n=256):
    x, y = np.mgrid[0:n, 0:n] / n
    stripes = 0.5 + 0.5 * np.sin(2 * np.pi * (x * 10 + 0.3 * np.sin(2 * np.pi * y)))
    g = 0.55 + 0.45 * (stripes > 0.55) + 0.06 * textures.fbm(n, 16, 3, 151)
    return textures._tint(np.clip(g, 0, 1), "#8E5A34", "#FBEBD2")


def void_chanter():
    m = Model("void chanter")
    skin = Material("manta skin", "#2F2A4F", rough=0.4)
    belly = glossy("manta belly", "#8E88C8", 0.45)
    hc = np.array([0, 0.45, 0])
    head = face.Head(hc, (0.28, 0.3, 0.25))
    m.add(shapes.ellipsoid(*head.r, 44, 30).xf(translate(hc)), skin)
    m.add(shapes.ellipsoid(0.13, 0.1, 0.06, 24, 14).xf(translate(0, 0.14, 0.13)), belly)
    # wings sweep out and down like a cape
    for s in (-1, 1):
        def wing_outline(th):
            return 0.07 + 0.3 * np.clip(np.cos(th - 0.25), 0, 1) ** 3
        w = shapes.puffy(wing_outline, 0.028, 48, 8)
        w = w.mapped(lambda p: p + np.stack([0 * p[:, 0], 0.6 * p[:, 0] ** 2, -0.25 * p[:, 0] ** 2], 1))
        m.add(w.xf(chain(scale(s, 1, 1), rot_y(-25 * s), translate(s * 0.18, 0.3, -0.02))), skin)
        m.add(spots(face.Head((s * 0.36, 0.38, 0.13), (0.05, 0.05, 0.05)), [(0, 0)], 0.014), glow("wing spots", "#A99BFF", 0.9))
    # cephalic fins curling like horns
    for s in (-1, 1):
        base, _ = head.surf(s * 30, 48, -0.02)
        m.add(shapes.tube([base, base + [s * 0.06, 0.1, 0.04], base + [s * 0.02, 0.16, 0.1]],
                          [0.045, 0.03, 0.014], n=12, nu=10), skin)
    # many small glowing eyes around two main ones
    eyes, lights = face.round_eyes(head, yaw=16, pitch=4, w=0.045, h=0.055, depth=0.025)
    m.add(eyes, EYE).add(lights, SHINE)
    small_eyes, small_lights = [], []
    for yw, pt, sz in ((-36, 16, 0.022), (36, 16, 0.022), (-24, 26, 0.018), (24, 26, 0.018), (0, 24, 0.02),
                       (-44, 2, 0.016), (44, 2, 0.016)):
        e, hl = face.eye(head, yw, pt, sz, sz, sz * 0.5)
        small_eyes.append(e)
        small_lights += hl[:1]
    m.add(small_eyes, Material("small eyes", "#1A1440", rough=0.15, emissive="#6C5BD0", glow=0.5))
    m.add(small_lights, SHINE)
    m.add(face.smile(head, pitch=-14, width=6, depth=2, thick=0.006), glossy("mouth", "#C9B8FF"))
    m.add(face.blush(head, yaw=30, pitch=-8, w=0.035, h=0.02), Material("blush", "#D98CCF", rough=0.6))
    # body bottom and the whip tail
    m.add(shapes.lathe([(0, 0.0), (0.14, 0.0), (0.18, 0.06), (0.17, 0.18), (0, 0.26)], 36, smooth=12), skin)
    m.add(shapes.tube([[0, 0.1, -0.12], [0, 0.03, -0.3], [0.1, 0.02, -0.42], [0.18, 0.12, -0.44]],
                      lambda t: 0.035 * (1 - 0.8 * t), n=20, nu=10), skin)
    # halo of floating orbs
    orbs = glow("halo orbs", "#CFC2FF", 1.0)
    for k in range(9):
        a = 2 * np.pi * k / 9
        p = np.array([0.26 * np.cos(a), 0.84 + 0.1 * np.sin(a) * np.sin(np.radians(22)), -0.05 + 0.26 * np.sin(a) * np.cos(np.radians(22))])
        m.add(shapes.sphere(0.04 if k % 2 else 0.03, 16, 10).xf(translate(p)), orbs)
    m.add(shapes.torus(0.26, 0.007, 64, 6).xf(chain(rot_x(-22), translate(0, 0.84, -0.05))),
          Material("halo ring", "#B3A6FF", rough=0.3, emissive="#8E7FE0", glow=0.8))
    return m


FIGURES = {
    "abyssal-reverie-star-sleep-priest": star_sleep_priest,
    "abyssal-reverie-tide-oracle": tide_oracle,
    "abyssal-reverie-coral-warden": coral_warden,
    "abyssal-reverie-deep-lantern": deep_lantern,
    "abyssal-reverie-ink-dreamer": ink_dreamer,
    "abyssal-reverie-reef-scribe": reef_scribe,
    "abyssal-reverie-void-chanter": void_chanter,
}
