"""cityMuse: adult campus characters as stylised collectibles: head a third of the height, clear
clothing layers, sculpted hair and shoes. One dressable template; each figure picks hair, outfit,
pose and props."""
import numpy as np

from .. import face, props, shapes, textures
from ..curves import arc
from ..face import SHINE
from ..model import Material, Model, Texture
from ..vec import aim, chain, rot_x, rot_y, rot_z, scale, translate, unit

EYE = Material("eye", "#2B1D18", rough=0.15)
BLUSH = Material("blush", "#F08F86", rough=0.85)
HEAD_C = np.array([0.0, 0.82, 0.0])
HEAD_R = (0.165, 0.18, 0.16)


def cloth(name, color, rough=0.8, texture=None):
    return Material(name, color, rough=rough, texture=texture)


def limb(points, radii, nu=14):
    return shapes.tube(points, radii, n=14, nu=nu, caps=3)


def torso(model, mat, top=0.66, bottom=0.4, width=0.15, depth=0.75, flare=1.0):
    """Upper-body garment: an oval lathe from the hips to the shoulders."""
    prof = [(0, bottom), (0.125 * flare, bottom), (0.13 * flare, bottom + 0.04), (0.12, bottom + 0.12),
            (0.135, top - 0.08), (width, top - 0.04), (0.12, top), (0.05, top + 0.02), (0, top + 0.02)]
    model.add(shapes.lathe(prof, 40, smooth=20).xf(scale(1, 1, depth)), mat)


def legs(model, mat, stance=(((0.065, 0.42, 0), (0.07, 0.24, 0.01), (0.07, 0.07, 0)),
                             ((-0.065, 0.42, 0), (-0.07, 0.24, 0.01), (-0.07, 0.07, 0))), radius=0.05):
    for hip, knee, ankle in stance:
        model.add(limb([hip, knee, ankle], [radius, radius * 0.9, radius * 0.78]), mat)


def shoes(model, mat, sole_mat, stance, sole=True):
    for _, _, ankle in stance:
        a = np.array(ankle)
        model.add(shapes.ellipsoid(0.052, 0.042, 0.085, 20, 12).xf(translate(a[0], 0.042, a[2] + 0.025)), mat)
        if sole:
            model.add(shapes.rounded_box(0.1, 0.022, 0.17, 0.01, 2).xf(translate(a[0], 0.011, a[2] + 0.025)), sole_mat)


def arms(model, sleeve, skin, hands, elbows, radius=0.042, cuff=None):
    for s, hand, elbow in zip((-1, 1), hands, elbows):
        sh = np.array([s * 0.14, 0.625, 0.0])
        hand, elbow = np.array(hand), np.array(elbow)
        wrist = hand + unit(elbow - hand) * 0.035
        model.add(limb([sh, elbow, wrist], [radius, radius * 0.92, radius * 0.85]), sleeve)
        if cuff is not None:
            model.add(shapes.torus(radius * 0.85, 0.009, 20, 6).xf(aim(wrist, elbow - wrist)), cuff)
        model.add(shapes.ellipsoid(0.032, 0.037, 0.03, 14, 10).xf(translate(hand)), skin)


def head(model, skin_color, hair_color, eyes="open"):
    skin = Material("skin", skin_color, rough=0.6)
    h = face.Head(HEAD_C, HEAD_R)
    model.add(shapes.ellipsoid(*HEAD_R, 40, 28).xf(translate(HEAD_C)), skin)
    model.add(shapes.cylinder(0.045, 0.09, 16, 0.0, y0=0.63), skin)
    for s in (-1, 1):
        model.add(h.place(shapes.ellipsoid(0.03, 0.042, 0.022, 12, 8), s * 86, -2, -0.008), skin)
    e, lights = face.round_eyes(h, yaw=21, pitch=-6, w=0.03, h=0.04, depth=0.018)
    model.add(e, EYE).add(lights, SHINE)
    model.add(face.arc_eyes(h, yaw=22, pitch=14, w=0.032, bend=0.01, thick=0.006, smile=True),
              Material("brows", hair_color, rough=0.7))
    model.add(face.blush(h, yaw=38, pitch=-18, w=0.032, h=0.018), BLUSH)
    model.add(face.smile(h, pitch=-26, width=5, depth=2, thick=0.005), Material("lips", "#B5564E", rough=0.5))
    model.add(h.place(shapes.ellipsoid(0.012, 0.01, 0.008, 10, 6), 0, -15, -0.001), skin)
    return h, skin


def hair(model, h, color, style):
    mat = Material("hair", color, rough=0.55)
    c = HEAD_C
    cap = shapes.ellipsoid(0.182, 0.19, 0.176, 40, 26).xf(translate(c + [0, 0.022, -0.02]))
    model.add(cap, mat)
    # fringe: soft locks swept across the forehead
    for k, yaw in enumerate(np.linspace(-38, 38, 5)):
        a, _ = h.surf(yaw * 0.6, 48, 0.012)
        b, _ = h.surf(yaw + 8, 22, 0.01)
        model.add(shapes.tube([a, (a + b) / 2 + [0, 0, 0.012], b], [0.034, 0.03, 0.012], n=8, nu=8, caps=2), mat)
    if style in ("bob", "long"):
        drop = 0.2 if style == "long" else 0.1
        for s in (-1, 1):
            a, _ = h.surf(s * 70, 30, 0.0)
            model.add(shapes.tube([a, a + [s * 0.03, -0.12, -0.01], a + [s * 0.02, -0.12 - drop, -0.03]],
                                  [0.06, 0.055, 0.035], n=12, nu=12), mat)
        back = shapes.ellipsoid(0.17, 0.13 + drop * 0.6, 0.09, 28, 16)
        model.add(back.xf(translate(c + [0, -0.06 - drop * 0.4, -0.1])), mat)
    if style == "ponytail":
        tie = c + np.array([0, 0.09, -0.17])
        model.add(shapes.tube([tie, tie + [0, 0.02, -0.08], tie + [0.02, -0.1, -0.12], tie + [0.0, -0.22, -0.08]],
                              [0.045, 0.05, 0.04, 0.012], n=18, nu=12), mat)
    if style == "bun":
        model.add(shapes.sphere(0.075, 24, 16).xf(translate(c + [0, 0.16, -0.09])), mat)
    if style == "short":
        for k, (yw, pt) in enumerate(((-40, 70), (10, 80), (50, 65), (-10, 60))):
            a, n = h.surf(yw, pt, 0.03)
            model.add(shapes.tube([a - n * 0.03, a + n * 0.012 + [0.025, 0.015, 0.0]], [0.045, 0.03], n=6, nu=10, caps=3), mat)
    if style == "curly":
        for k in range(12):
            a = 2 * np.pi * k / 12
            p = c + [0.15 * np.cos(a), 0.14 + 0.03 * np.sin(3 * a), 0.13 * np.sin(a) - 0.03]
            model.add(shapes.sphere(0.055, 12, 8).xf(translate(p)), mat)
    return mat


def blue_note_stroll():
    m = Model("blue note stroll")
    stance = (((0.065, 0.42, 0), (0.072, 0.24, 0.03), (0.075, 0.07, 0.03)),
              ((-0.065, 0.42, 0), (-0.07, 0.24, -0.01), (-0.075, 0.07, -0.03)))
    legs(m, cloth("trousers", "#2E3440"), stance)
    shoes(m, cloth("sneakers", "#F2EEE6", 0.6), cloth("soles", "#C9452F", 0.7), stance)
    denim = cloth("denim jacket", "#FFFFFF", 0.85, Texture("denim", textures.denim, (4, 2)))
    torso(m, denim, flare=1.08)
    m.add(shapes.ellipsoid(0.05, 0.1, 0.03, 20, 12).xf(translate(0, 0.56, 0.092)), cloth("tee", "#F4F1EA"))
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.03, 0.66, 0.09], [s * 0.07, 0.56, 0.11], [s * 0.06, 0.43, 0.1]], 0.015, n=10,
                          nu=8, flat=0.5), cloth("jacket seam", "#24406C"))
    h, skin = head(m, "#E8B896", "#2A1E1A")
    hair(m, h, "#2A1E1A", "short")
    arms(m, denim, skin, [(-0.2, 0.42, 0.04), (0.19, 0.4, 0.02)], [(-0.19, 0.52, -0.01), (0.18, 0.52, -0.02)],
         cuff=cloth("cuffs", "#24406C"))
    # headphones
    band = Material("headphones", "#2F3540", rough=0.4, metal=0.3)
    m.add(shapes.tube(arc((0, 0, 0), 0.2, 15, 165, 14) * [1, 1.02, 1] + HEAD_C + [0, 0.0, -0.01], 0.014, n=24, nu=8), band)
    for s in (-1, 1):
        cup = shapes.cylinder(0.05, 0.04, 24, 0.012, y0=-0.02).xf(rot_z(90 * s))
        m.add(cup.xf(translate(HEAD_C + [s * 0.185, 0.0, -0.01])), band)
        m.add(shapes.cylinder(0.038, 0.012, 20, 0.004, y0=0.0).xf(chain(rot_z(-90 * s), translate(HEAD_C + [s * 0.205, 0.0, -0.01]))),
              Material("headphone pads", "#3E6FB0", rough=0.5))
    # saxophone case: a curvy hard case held in the right hand
    def case_outline(th):
        a = th - np.pi / 2
        return 0.12 - 0.05 * np.cos(a) + 0.015 * np.cos(2 * a)
    case = shapes.puffy(case_outline, 0.045, 48, 10, roundness=0.35).xf(chain(scale(0.7, 1.3, 1), rot_y(65)))
    m.add(case.xf(translate(0.215, 0.235, 0.03)), cloth("sax case", "#5A3A2A", 0.5))
    m.add(shapes.torus(0.028, 0.008, 16, 6).xf(chain(rot_x(90), rot_y(65), translate(0.205, 0.375, 0.03))),
          Material("case handle", "#C9A45A", rough=0.35, metal=0.7))
    for dy in (-0.12, 0.12):
        m.add(shapes.rounded_box(0.03, 0.02, 0.012, 0.004, 2).xf(chain(rot_y(65), translate(0.215 + 0.04, 0.235 + dy, 0.05))),
              Material("case latch", "#C9A45A", rough=0.35, metal=0.7))
    return m


def library_blush():
    m = Model("library blush")
    stance = (((0.06, 0.36, 0), (0.062, 0.22, 0.01), (0.062, 0.07, 0)),
              ((-0.06, 0.36, 0), (-0.062, 0.22, 0.01), (-0.062, 0.07, 0)))
    legs(m, cloth("tights", "#5B4A52", 0.7), stance, radius=0.042)
    shoes(m, cloth("loafers", "#5A3428", 0.45), cloth("soles", "#2A1E1A", 0.7), stance)
    m.add(shapes.lathe([(0, 0.46), (0.13, 0.46), (0.14, 0.42), (0.2, 0.26), (0.205, 0.245), (0, 0.25)], 48, smooth=16)
          .xf(scale(1, 1, 0.85)), cloth("skirt", "#6D5A4A", 0.75))
    knit = cloth("cardigan", "#FFFFFF", 0.9, Texture("knit_rose", lambda: textures.knit() * textures.srgb("#D98C8C"), (6, 3)))
    torso(m, knit, bottom=0.4)
    m.add(shapes.ellipsoid(0.04, 0.055, 0.02, 16, 10).xf(translate(0, 0.625, 0.088)), cloth("blouse", "#FBF6EC"))
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.005, 0.655, 0.1], [s * 0.04, 0.64, 0.1], [s * 0.03, 0.615, 0.105]], 0.009, n=8, nu=6,
                          caps=2), cloth("collar", "#FBF6EC"))
    for k in range(3):
        m.add(shapes.sphere(0.009, 8, 6).xf(translate(0.02, 0.55 - k * 0.045, 0.11)), Material("buttons", "#F4E3C8", rough=0.4))
    h, skin = head(m, "#F5D5BE", "#4A2E24")
    hair(m, h, "#4A2E24", "long")
    m.add(h.place(props.heart(0.025, 0.01), -55, 50, 0.02), Material("hair clip", "#D98C8C", rough=0.5))
    arms(m, knit, skin, [(-0.07, 0.55, 0.2), (0.08, 0.5, 0.2)], [(-0.17, 0.5, 0.06), (0.17, 0.47, 0.06)])
    # stack of books hugged to the chest
    covers = ["#3E6FB0", "#C98E4B", "#5E8C6A"]
    pages = cloth("pages", "#F6EEDC", 0.9)
    for k, col in enumerate(covers):
        place = chain(rot_z(4 - 5 * k), rot_x(-12), translate(0.0, 0.46 + k * 0.045, 0.17 + 0.004 * k))
        w, d = 0.19 - 0.015 * k, 0.14 - 0.01 * k
        m.add(shapes.rounded_box(w, 0.04, d, 0.008, 2).xf(place), cloth(f"book {k}", col, 0.6))
        m.add(shapes.rounded_box(w - 0.012, 0.032, d - 0.006, 0.004, 2).xf(chain(translate(0.008, 0, 0.004), place)), pages)
    return m


def quad_sprint():
    m = Model("quad sprint")
    stance = (((0.06, 0.42, 0.02), (0.07, 0.26, 0.12), (0.07, 0.07, 0.14)),
              ((-0.06, 0.42, -0.02), (-0.07, 0.24, -0.08), (-0.07, 0.08, -0.2)))
    legs(m, Material("legs", "#C98E6B", rough=0.6), stance, radius=0.045)
    shorts = cloth("shorts", "#2F3A4A", 0.75)
    m.add(shapes.lathe([(0, 0.45), (0.13, 0.45), (0.14, 0.38), (0.125, 0.34), (0, 0.34)], 36, smooth=10)
          .xf(scale(1, 1, 0.8)), shorts)
    for hip, knee, _ in stance:
        hip, knee = np.array(hip), np.array(knee)
        m.add(limb([hip, hip + (knee - hip) * 0.42], [0.058, 0.056], nu=16), shorts)
    shoes(m, cloth("running shoes", "#E07A3F", 0.55), cloth("soles", "#F4F1EA", 0.6), stance)
    tank = cloth("running top", "#E07A3F", 0.7)
    torso(m, tank)
    m.add(shapes.torus(0.132, 0.012, 40, 6).xf(chain(scale(1, 1, 0.75), translate(0, 0.5, 0))), cloth("top stripe", "#F4F1EA"))
    m.add(shapes.rounded_box(0.09, 0.065, 0.012, 0.005, 2).xf(chain(rot_x(-6), translate(0, 0.55, 0.098))),
          cloth("race bib", "#F4F1EA", 0.8))
    m.add(shapes.rounded_box(0.05, 0.012, 0.006, 0.003, 1).xf(chain(rot_x(-6), translate(0, 0.55, 0.106))),
          cloth("bib number", "#2F3A4A", 0.6))
    h, skin = head(m, "#C98E6B", "#1F1A18")
    m.add(shapes.ellipsoid(0.045, 0.045, 0.045, 16, 10).xf(translate(0, 0.62, 0)), skin)
    hair(m, h, "#1F1A18", "ponytail")
    m.add(shapes.torus(0.178, 0.02, 48, 8).xf(chain(scale(1, 1, 0.98), rot_x(-16), translate(HEAD_C + [0, 0.085, -0.018]))),
          cloth("sweatband", "#F4F1EA", 0.9))
    arms(m, skin, skin, [(-0.16, 0.5, 0.16), (0.17, 0.42, -0.12)], [(-0.2, 0.52, 0.02), (0.19, 0.52, -0.06)],
         radius=0.037, cuff=cloth("wristband", "#E07A3F", 0.8))
    return m


def vinyl_after_class():
    m = Model("vinyl after class")
    stance = (((0.065, 0.42, 0), (0.07, 0.24, 0.01), (0.072, 0.07, 0.01)),
              ((-0.065, 0.42, 0), (-0.07, 0.24, 0.01), (-0.072, 0.07, -0.01)))
    legs(m, cloth("jeans", "#FFFFFF", 0.85, Texture("denim", textures.denim, (4, 2))), stance)
    shoes(m, cloth("high-tops", "#F4F1EA", 0.6), cloth("soles", "#6D5A8E", 0.7), stance)
    hoodie = cloth("hoodie", "#6D5A8E", 0.85)
    torso(m, hoodie, flare=1.12)
    m.add(shapes.rounded_box(0.17, 0.08, 0.03, 0.014, 3).xf(translate(0, 0.47, 0.1)), cloth("hoodie pocket", "#5E4D7E", 0.85))
    hood = shapes.torus(0.1, 0.045, 36, 12).xf(chain(scale(1.1, 1, 0.9), rot_x(70), translate(0, 0.67, -0.07)))
    m.add(hood, hoodie)
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.04, 0.64, 0.1], [s * 0.045, 0.58, 0.112], [s * 0.04, 0.55, 0.11]], 0.006, n=8, nu=6, caps=2),
              cloth("drawstrings", "#F4F1EA", 0.6))
    h, skin = head(m, "#D9A47E", "#3A2A22")
    hair(m, h, "#3A2A22", "curly")
    arms(m, hoodie, skin, [(-0.09, 0.5, 0.18), (0.1, 0.56, 0.17)], [(-0.18, 0.5, 0.04), (0.17, 0.48, 0.05)],
         radius=0.046, cuff=cloth("hoodie cuffs", "#5E4D7E"))
    record = chain(rot_x(80), rot_z(-10), translate(0.0, 0.54, 0.22))
    m.add(shapes.cylinder(0.13, 0.008, 48, 0.003, y0=-0.004).xf(record), Material("vinyl", "#141418", rough=0.35))
    for r in (0.06, 0.085, 0.11):
        m.add(shapes.torus(r, 0.0015, 40, 3).xf(chain(translate(0, 0.0045, 0), record)), Material("grooves", "#2A2A30", rough=0.25))
    m.add(shapes.cylinder(0.045, 0.01, 28, 0.002, y0=-0.005).xf(record), Material("label", "#E0A13A", rough=0.6))
    m.add(shapes.cylinder(0.008, 0.012, 10, 0.0, y0=-0.006).xf(record), Material("spindle hole", "#F4F1EA", rough=0.5))
    return m


def career_day():
    m = Model("career day")
    stance = (((0.065, 0.42, 0), (0.068, 0.24, 0.01), (0.07, 0.07, 0.0)),
              ((-0.065, 0.42, 0), (-0.068, 0.24, 0.01), (-0.07, 0.07, 0.0)))
    legs(m, cloth("suit trousers", "#3A4654", 0.7), stance)
    shoes(m, cloth("dress shoes", "#2A1E1A", 0.35), cloth("soles", "#1A1412", 0.6), stance)
    blazer = cloth("blazer", "#4A5A6A", 0.7)
    torso(m, blazer, flare=1.1)
    shirt = cloth("shirt", "#F7F5F0", 0.6)
    m.add(shapes.ellipsoid(0.045, 0.085, 0.025, 16, 10).xf(translate(0, 0.585, 0.088)), shirt)
    tie = cloth("tie", "#B5564E", 0.5)
    m.add(shapes.tube([[0, 0.645, 0.1], [0, 0.6, 0.112], [0, 0.53, 0.114]], [0.012, 0.018, 0.022], n=10, nu=10,
                      flat=0.35, caps=2), tie)
    m.add(shapes.sphere(0.014, 10, 8).xf(translate(0, 0.648, 0.1)), tie)
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.045, 0.66, 0.075], [s * 0.075, 0.58, 0.11], [s * 0.03, 0.47, 0.11]],
                          [0.02, 0.016, 0.008], n=12, nu=8, flat=0.4), blazer)
    for k in range(2):
        m.add(shapes.sphere(0.009, 8, 6).xf(translate(0.018, 0.47 - k * 0.045, 0.103)),
              Material("blazer buttons", "#C9A45A", rough=0.35, metal=0.7))
    h, skin = head(m, "#F0C8A8", "#3B2C22")
    hair(m, h, "#2E2622", "neat")
    arms(m, blazer, skin, [(-0.18, 0.42, 0.06), (0.13, 0.47, 0.12)], [(-0.19, 0.53, 0.0), (0.2, 0.5, 0.02)],
         cuff=shirt)
    folder = chain(rot_y(-25), rot_z(-8), translate(0.11, 0.46, 0.15))
    m.add(shapes.rounded_box(0.22, 0.27, 0.02, 0.008, 2).xf(folder), cloth("folder", "#E3A857", 0.55))
    m.add(shapes.rounded_box(0.2, 0.25, 0.012, 0.004, 2).xf(chain(translate(0.006, 0.006, 0.01), folder)),
          cloth("folder papers", "#FBF7EE", 0.8))
    m.add(shapes.rounded_box(0.004, 0.035, 0.03, 0.002, 1).xf(chain(translate(0, 0.12, 0.018), folder)),
          Material("lanyard badge", "#F7F5F0", rough=0.5))
    return m


def studio_afterglow():
    m = Model("studio afterglow")
    stance = (((0.065, 0.42, 0), (0.07, 0.24, 0.02), (0.072, 0.07, 0.02)),
              ((-0.065, 0.42, 0), (-0.072, 0.24, -0.01), (-0.075, 0.07, -0.02)))
    legs(m, cloth("overall trousers", "#8A6A4A", 0.8), stance)
    shoes(m, cloth("canvas shoes", "#E3A857", 0.7), cloth("soles", "#F4F1EA", 0.6), stance)
    top = cloth("striped top", "#FFFFFF", 0.8, Texture("navy_stripes", lambda: textures.stripes(256, "#2F3A5A", "#F4F1EA", 8), (1, 1)))
    torso(m, top)
    apron = cloth("apron", "#FFFFFF", 0.85, Texture("paint_dots", textures.paint_dots, (1, 1)))
    bib = shapes.planar_uv(shapes.rounded_box(0.19, 0.36, 0.02, 0.008, 4)).mapped(
        lambda p: p + np.stack([0 * p[:, 0], 0 * p[:, 0], 0.105 - 4 * p[:, 0] ** 2], 1))
    m.add(bib.xf(translate(0, 0.47, 0.0)), apron)
    m.add(shapes.planar_uv(shapes.rounded_box(0.1, 0.06, 0.012, 0.005, 2)).xf(translate(0.02, 0.42, 0.12)), apron)
    for s in (-1, 1):
        m.add(shapes.tube([[s * 0.07, 0.64, 0.08], [s * 0.1, 0.7, 0.0], [s * 0.04, 0.7, -0.08]], 0.01, n=10, nu=6, caps=2),
              cloth("apron strap", "#C9B48A", 0.8))
    h, skin = head(m, "#F2CFB3", "#7A3F22")
    hair(m, h, "#7A3F22", "bun")
    beret = shapes.ellipsoid(0.17, 0.05, 0.16, 32, 14).xf(chain(rot_z(12), rot_x(-8), translate(HEAD_C + [-0.02, 0.17, -0.01])))
    m.add(beret, cloth("beret", "#C0443A", 0.85))
    m.add(shapes.tube([HEAD_C + [-0.01, 0.21, -0.01], HEAD_C + [0.0, 0.24, 0.0]], 0.008, n=4, nu=6, caps=2),
          cloth("beret stalk", "#A8352C", 0.85))
    arms(m, top, skin, [(-0.2, 0.47, 0.1), (0.19, 0.5, 0.12)], [(-0.2, 0.52, -0.02), (0.2, 0.52, -0.01)])
    # palette in the left hand, brush in the right
    pal = shapes.puffy(lambda th: 0.11 + 0.02 * np.cos(th) - 0.035 * np.exp(-(((th - 3.6 + np.pi) % (2 * np.pi)) - np.pi) ** 2 / 0.05),
                       0.008, 56, 6)
    place = chain(rot_x(-40), rot_y(-30), translate(-0.22, 0.5, 0.16))
    m.add(pal.xf(place), cloth("palette", "#C89A64", 0.55))
    for k, col in enumerate(["#E07A3F", "#3E6FB0", "#F2C94C", "#8CC084", "#D9745F"]):
        a = np.radians(30 + k * 55)
        m.add(shapes.ellipsoid(0.018, 0.018, 0.008, 12, 6).xf(chain(translate(0.07 * np.cos(a), 0.07 * np.sin(a), 0.008), place)),
              Material(f"paint {k}", col, rough=0.3))
    brush = chain(rot_z(25), rot_x(30), translate(0.19, 0.5, 0.12))
    m.add(shapes.tube([[0, -0.08, 0], [0, 0.12, 0]], 0.008, n=4, nu=8, caps=2).xf(brush), cloth("brush handle", "#2F3A4A", 0.5))
    m.add(shapes.cylinder(0.0095, 0.03, 10, 0.0, y0=0.12).xf(brush), Material("ferrule", "#C2C8CF", rough=0.3, metal=0.8))
    m.add(shapes.lathe([(0, 0.15), (0.011, 0.15), (0.01, 0.17), (0, 0.2)], 10, smooth=8).xf(brush),
          Material("brush tip", "#3E6FB0", rough=0.5))
    return m


FIGURES = {
    "city-muse-blue-note-stroll": blue_note_stroll,
    "city-muse-library-blush": library_blush,
    "city-muse-quad-sprint": quad_sprint,
    "city-muse-vinyl-afterclass": vinyl_after_class,
    "city-muse-career-day": career_day,
    "city-muse-studio-afterglow": studio_afterglow,
}
