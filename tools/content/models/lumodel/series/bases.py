"""Display bases: low round stands about 1 unit across with the top at y = 0. The display swaps
their materials for a plain lit one that keeps vertex colours and the colour map, so every colour
here lives in COLOR_0 or in the painted top, and every motif is also modelled in relief."""
import numpy as np

from .. import base_art, props, shapes
from ..color import lin, shade
from ..curves import round_corners
from ..model import Material, Model, Texture
from ..vec import chain, rot_x, rot_y, rot_z, scale, translate

R = 0.5
H = 0.12
TOP_R = 0.44
BODY = Material("base", "#FFFFFF", rough=0.6)
GLAZE = Material("base glaze", "#FFFFFF", rough=0.35)


def tint(mesh, hexcolor):
    return mesh.tinted(lin(hexcolor))


def body(m, color, style="plinth", dome=None, mat=BODY, segs=72):
    """The stand itself, shaded from a darker foot to the swatch colour at the top edge."""
    if style == "plinth":
        prof = [(0, -H), (R - 0.03, -H), (R - 0.03, -H + 0.02), (R, -H + 0.035), (R, -0.025), (R - 0.02, 0.0), (0, 0.0)]
    else:  # "drum": straight sides with a soft top edge
        prof = [(0, -H), (R - 0.02, -H), (R, -H + 0.02), (R, -0.02), (R - 0.02, 0.0), (0, 0.0)]
    prof = round_corners(prof[:-1], 0.012, 3).tolist() + [prof[-1]]
    if dome is not None:
        top_r = R - 0.02
        rr = np.linspace(top_r, 0, 8)[1:]
        prof = prof[:-1] + [(r, float(dome(np.array(r), np.array(0.0))) - 0.002) for r in rr]
    mesh = shapes.lathe(prof, segs)
    t = np.clip((mesh.pos[:, 1] + H) / H, 0, 1)[:, None]
    mesh.col = lin(shade(color, -0.35)) * (1 - t) + lin(color) * t
    m.add(mesh, mat)


def top(m, key, painter, radius=TOP_R, rings=2, segs=72, height=None, rough=0.55):
    cap = shapes.polar_cap(radius, rings, segs, height)
    cap = cap.xf(translate(0, 0.002, 0)).tinted(np.ones(3))
    m.add(cap, Material("base top", "#FFFFFF", rough=rough, texture=Texture(key, painter)))


def rim_ring(m, color, radius=R - 0.025, y=0.0, tube=0.01, segs=72):
    m.add(tint(shapes.torus(radius, tube, segs, 6).xf(translate(0, y, 0)), color), BODY)


def flat_leaf(length, width, thick=0.006, nu=24):
    """A low-poly leaf lying flat, stem at the origin, tip along -z."""
    outline = shapes.puffy(lambda th: width / 2 + (length / 2 - width / 2) * np.abs(np.cos(th - np.pi / 2)) ** 1.5,
                           thick, nu, 6, roundness=0.8)
    return outline.xf(chain(translate(0, length / 2, 0), rot_x(-90)))


def moon_shadow():
    m = Model("tesso3-base")
    body(m, "#D9CBB8")
    top(m, "moon_stone", base_art.stone)
    moon = props.crescent(0.13, 0.05, span=(100, 330), n=30, nu=12).xf(chain(rot_x(-90), scale(1, 0.25, 1)))
    m.add(tint(moon.xf(translate(-0.02, 0.006, 0.2)), "#F3E2B8"), BODY)
    rim_ring(m, "#C2B29A")
    for k in range(3):
        star = props.star(0.022, 0.006, nu=30, nv=4).xf(rot_x(-90))
        m.add(tint(star.xf(translate(0.2 + 0.05 * k, 0.004, 0.17 - 0.07 * k)), "#F1E9DB"), BODY)
    return m


def bamboo_letter():
    m = Model("tesso-base-bamboo-letter")
    body(m, "#9AA77E", style="drum")
    top(m, "letter_paper", base_art.letter_paper, radius=0.41)
    rim_ring(m, "#6E7A52", radius=0.425, tube=0.012)
    n = 44
    for k in range(n):
        a = 360 * k / n
        col = "#A9B58A" if k % 2 else "#93A070"
        slat = shapes.rounded_box(0.066, H - 0.01, 0.022, 0.009, 2)
        m.add(tint(slat.xf(chain(translate(0, -H / 2, R + 0.004), rot_y(a))), col), BODY)
    for y in (-0.03, -0.09):
        rim_ring(m, "#5C6744", radius=R + 0.016, y=y, tube=0.008, segs=64)
    return m


def tea_moon():
    m = Model("tesso-base-tea-moon")
    body(m, "#D4A94D", mat=GLAZE)
    top(m, "tea_moon", base_art.tea_moon, rough=0.35)
    m.add(tint(shapes.cylinder(0.104, 0.01, 48, 0.004, y0=-0.002).xf(translate(0, 0, -0.2)), "#FFF3CF"), GLAZE)
    rim_ring(m, "#B88A2E")
    for k in range(12):
        a = 360 * k / 12 + 15
        leaf = flat_leaf(0.07, 0.028, 0.006)
        m.add(tint(leaf.xf(chain(rot_y(90), translate(0, 0.003, 0.47), rot_y(a))), "#6F8A3E"), GLAZE)
    return m


def _swirl(size):
    t = np.linspace(0, 1, 14)
    ang = 3.2 * np.pi * t
    r = size * (0.15 + 0.85 * t)
    pts = np.stack([r * np.cos(ang), 0 * t, r * np.sin(ang)], 1)
    tail = pts[-1] + np.array([[size * 0.6, 0, size * 0.3], [size * 1.3, 0, size * 0.1]])
    return np.concatenate([pts, tail])


def cloud_wish():
    m = Model("tesso-base-cloud-wish")
    body(m, "#9EB6C4")
    top(m, "mist", base_art.mist)
    for k in range(6):
        a = 60 * k
        curl = shapes.tube(_swirl(0.045), 0.009, n=34, nu=8, caps=2).xf(scale(1, 0.6, 1))
        m.add(tint(curl.xf(chain(translate(0, 0.004, 0.37), rot_y(a))), "#EEF4F7"), BODY)
    for k in range(12):
        a = 30 * k
        curl = shapes.tube(_swirl(0.03), 0.007, n=24, nu=6, caps=2).xf(chain(rot_x(90), scale(1, 1, 0.6)))
        m.add(tint(curl.xf(chain(translate(0, -0.06, R + 0.002), rot_y(a))), "#DDE8EE"), BODY)
    return m


def bamboo_grove():
    m = Model("tesso-base-bamboo-grove")
    body(m, "#6F8D64", segs=64)
    top(m, "leaf_shadow", base_art.leaf_shadow)
    rim_ring(m, "#557049", segs=64)
    for k in range(18):
        a = 20 * k + (5 if k % 2 else 0)
        r = 0.024 if k % 3 else 0.03
        stalk = shapes.cylinder(r, H + 0.006, 12, 0.008, y0=-H)
        node = shapes.torus(r * 1.05, 0.005, 12, 4).xf(translate(0, -H * (0.3 + 0.3 * (k % 2)), 0))
        place = chain(translate(0, 0, R - 0.004), rot_y(a))
        m.add(tint(stalk.xf(place), "#9DB87A" if k % 2 else "#86A468"), BODY)
        m.add(tint(node.xf(place), "#5E7C4E"), BODY)
    for k in range(6):
        a = 60 * k + 10
        leaf = flat_leaf(0.09, 0.025, 0.005).xf(chain(rot_z(90), rot_x(-20), rot_z(35)))
        m.add(tint(leaf.xf(chain(translate(0.0, -0.03, R + 0.03), rot_y(a))), "#A9C486"), BODY)
    return m


def ink_scroll():
    m = Model("tesso-base-ink-scroll")
    body(m, "#6E6D68")
    top(m, "ink_wash", base_art.ink_wash, radius=0.43)
    m.add(tint(shapes.torus(0.465, 0.03, 72, 12).xf(translate(0, 0.004, 0)), "#EDE6D6"), BODY)
    m.add(tint(shapes.torus(0.465, 0.032, 72, 10, ry=0.006).xf(translate(0, -0.008, 0)), "#3A3935"), BODY)
    for s in (-1, 1):
        knob = shapes.cylinder(0.03, 0.05, 20, 0.01, y0=-0.025).xf(rot_z(90))
        m.add(tint(knob.xf(translate(s * (R + 0.01), -0.01, 0)), "#4A3424"), BODY)
    return m


def lantern_blossom():
    m = Model("tesso-base-lantern-blossom")
    body(m, "#D88A82", segs=64)
    top(m, "rose_petals", base_art.rose_petals)
    rim_ring(m, "#B86A62", segs=64)
    for k in range(8):
        a = 45 * k
        flower = shapes.puffy(lambda th: 0.02 + 0.02 * np.abs(np.cos(2.5 * th)) ** 0.6, 0.008, 40, 5).xf(rot_x(-90))
        m.add(tint(flower.xf(chain(translate(0, 0.004, 0.47), rot_y(a))), "#F8D8D2"), BODY)
        m.add(tint(shapes.sphere(0.008, 8, 5).xf(chain(translate(0, 0.01, 0.47), rot_y(a))), "#F2C94C"), BODY)
        lp = chain(translate(0, -0.06, R + 0.015), rot_y(a + 22.5))
        m.add(tint(shapes.ellipsoid(0.022, 0.026, 0.022, 14, 8).xf(lp), "#C8453A"), BODY)
        for dy in (-0.027, 0.027):
            m.add(tint(shapes.cylinder(0.011, 0.006, 10, 0.0, y0=-0.003).xf(chain(translate(0, dy, 0), lp)), "#E8B94A"), BODY)
    return m


def _planet_dome(x, z):
    return 0.035 * (1 - (np.hypot(x, z) / (R - 0.02)) ** 2).clip(0)


def orbit_orange():
    m = Model("tiny-orbit-base-orange")
    body(m, "#E9A166", style="drum", dome=_planet_dome)
    top(m, "planet_bands", base_art.planet_bands, radius=R - 0.02, rings=14, height=_planet_dome)
    ring = shapes.torus(0.57, 0.022, 96, 8, ry=0.009).xf(chain(rot_x(4), translate(0, -0.05, 0)))
    m.add(tint(ring, "#FFF1DC"), BODY)
    m.add(tint(shapes.torus(0.6, 0.008, 96, 6, ry=0.005).xf(chain(rot_x(4), translate(0, -0.05, 0))), "#F2C28E"), BODY)
    m.add(tint(shapes.sphere(0.045, 20, 12).xf(chain(translate(0, 0, 0.57), rot_y(-50), rot_x(4), translate(0, -0.05, 0))),
               "#F6F0E4"), BODY)
    return m


def _crater(m, x, z, r, col_rim, col_floor):
    m.add(tint(shapes.torus(r, r * 0.22, 28, 6, ry=r * 0.12).xf(translate(x, 0.003, z)), col_rim), BODY)
    m.add(tint(shapes.cylinder(r * 0.85, 0.002, 20, 0.0, y0=0.0015).xf(translate(x, 0, z)), col_floor), BODY)


def orbit_lavender():
    m = Model("tiny-orbit-base-lavender")
    body(m, "#C8B8DF")
    top(m, "moon_craters", base_art.moon_craters)
    for x, z, r in ((-0.28, -0.22, 0.07), (0.3, 0.18, 0.05), (0.12, -0.33, 0.045), (-0.3, 0.22, 0.04), (0.33, -0.12, 0.03)):
        _crater(m, x, z, r, "#E2D8F0", "#A796C8")
    m.add(tint(shapes.torus(0.53, 0.014, 96, 8, ry=0.008).xf(translate(0, -0.055, 0)), "#EEE6FA"), BODY)
    return m


def orbit_teal():
    m = Model("tiny-orbit-base-teal")
    body(m, "#8CB7AC", style="drum", dome=_planet_dome)
    land = base_art.land()

    def height(x, z):
        u = np.clip(((x / (R - 0.02) + 1) / 2 * (base_art.N - 1)).astype(int), 0, base_art.N - 1)
        v = np.clip(((z / (R - 0.02) + 1) / 2 * (base_art.N - 1)).astype(int), 0, base_art.N - 1)
        return _planet_dome(x, z) + 0.012 * np.clip((land[v, u] - 0.55) / 0.1, 0, 1)
    top(m, "continents", base_art.continents, radius=R - 0.02, rings=22, segs=96, height=height)
    rim_ring(m, "#5E8F84", radius=R, y=-H + 0.03, tube=0.012)
    return m


def orbit_stardust():
    m = Model("tiny-orbit-base-stardust")
    body(m, "#AFC7D8")
    top(m, "stardust", base_art.stardust)
    for arm in range(2):
        for k in range(8):
            r = 0.16 + 0.035 * k
            th = np.log(r / TOP_R) / 0.35 + np.pi * arm
            x, z = r * np.cos(th), r * np.sin(th)
            size = 0.016 + 0.02 * k / 7
            star = props.star(size, 0.004, nu=30, nv=4).xf(rot_x(-90))
            m.add(tint(star.xf(translate(x, 0.004, z)), "#F2C94C"), BODY)
    rim_ring(m, "#8FAAC2")
    return m


def orbit_moonbay():
    m = Model("tiny-orbit-base-moonbay")
    body(m, "#C6B8DE")
    top(m, "crater_bay", base_art.crater_bay)
    bay_pts = np.array([[0.154 + 0.15 * np.cos(a), 0.004, -0.132 + 0.15 * np.sin(a)] for a in np.radians(np.linspace(170, 370, 12))])
    m.add(tint(shapes.tube(bay_pts, 0.012, n=36, nu=8).xf(scale(1, 0.6, 1)), "#EEE6FA"), BODY)
    obs = chain(scale(0.75), translate(-0.3, 0, -0.28))
    m.add(tint(shapes.cylinder(0.075, 0.05, 32, 0.008).xf(obs), "#F4F1EA"), BODY)
    m.add(tint(shapes.ellipsoid(0.07, 0.065, 0.07, 32, 16).xf(chain(translate(0, 0.05, 0), obs)), "#DCD4EC"), BODY)
    m.add(tint(shapes.rounded_box(0.025, 0.07, 0.03, 0.008, 2).xf(chain(rot_x(-25), translate(0, 0.09, 0.05), obs)), "#4A3E6A"), BODY)
    m.add(tint(shapes.cylinder(0.012, 0.06, 12, 0.003).xf(chain(rot_x(55), translate(0, 0.08, 0.04), obs)), "#8C7AB2"), BODY)
    m.add(tint(shapes.rounded_box(0.02, 0.03, 0.006, 0.003, 1).xf(chain(translate(0, 0.012, 0.075), obs)), "#8C7AB2"), BODY)
    rim_ring(m, "#A898C8")
    return m


def orbit_galaxy():
    m = Model("tiny-orbit-base-galaxy")
    body(m, "#3A4E7A")
    top(m, "galaxy", base_art.galaxy, rough=0.45)
    rim_ring(m, "#9AB0C8", tube=0.012)
    for k in range(10):
        a = 36 * k
        size = 0.022 if k % 2 else 0.015
        star = props.star(size, 0.005, nu=30, nv=4).xf(translate(0, -0.055, R + 0.003))
        m.add(tint(star.xf(rot_y(a)), "#FFF1D0"), BODY)
    return m


BASES = {
    "tesso3-base": ("tesso", moon_shadow),
    "tesso-base-bamboo-letter": ("tesso", bamboo_letter),
    "tesso-base-tea-moon": ("tesso", tea_moon),
    "tesso-base-cloud-wish": ("tesso", cloud_wish),
    "tesso-base-bamboo-grove": ("tesso", bamboo_grove),
    "tesso-base-ink-scroll": ("tesso", ink_scroll),
    "tesso-base-lantern-blossom": ("tesso", lantern_blossom),
    "tiny-orbit-base-orange": ("tinyOrbit", orbit_orange),
    "tiny-orbit-base-lavender": ("tinyOrbit", orbit_lavender),
    "tiny-orbit-base-teal": ("tinyOrbit", orbit_teal),
    "tiny-orbit-base-stardust": ("tinyOrbit", orbit_stardust),
    "tiny-orbit-base-moonbay": ("tinyOrbit", orbit_moonbay),
    "tiny-orbit-base-galaxy": ("tinyOrbit", orbit_galaxy),
}
