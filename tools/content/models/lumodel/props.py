"""Props shared across series: stars, crescents, leaves, lanterns, cups and the like.
Each returns meshes in local space (roughly unit-free sizes given by arguments)."""
import numpy as np

from . import shapes
from .curves import arc
from .vec import chain, rot_y, rot_z, translate


def star(size=0.1, thick=0.035, points=5, inner=0.5, nu=60, nv=10):
    """A plush five-point star standing in the xy plane, facing +z."""
    return shapes.puffy(shapes.star_outline(points, size, size * inner, 0.35), thick, nu=nu, nv=nv)


def crescent(radius=0.3, thick=0.09, span=(200, 340), n=28, nu=20, flat=1.0):
    """A plush crescent: a tube along an arc in the xy plane, thickest in the middle."""
    pts = arc((0, 0, 0), radius, span[0], span[1], 9)
    return shapes.tube(pts, lambda t: thick * (0.25 + 0.75 * np.sin(np.pi * t) ** 0.8), n=n, nu=nu, flat=flat)


def leaf(length=0.16, width=0.07, thick=0.012):
    """A pointed leaf lying in the xy plane, stem end at the origin, tip along +y."""
    def r(th):
        # outline of a leaf in polar form around its centre, tip up
        c = np.cos(th - np.pi / 2)
        return width * 0.5 + (length * 0.5 - width * 0.5) * np.abs(c) ** 1.5
    m = shapes.puffy(r, thick, nu=40, nv=8, roundness=0.8)
    return m.mapped(lambda p: p + np.stack([np.zeros(len(p)), np.full(len(p), length * 0.5),
                                            0.15 * length * (p[:, 1] / length) ** 2 * 4], 1))


def cup(radius=0.07, height=0.07):
    """Tea cup (lathe with a rolled lip) plus its handle; returns (cup, tea_surface, handle)."""
    r, h = radius, height
    prof = [(0, 0), (r * 0.55, 0), (r * 0.62, h * 0.06), (r * 0.8, h * 0.25), (r * 0.98, h * 0.7),
            (r * 1.04, h), (r * 0.96, h * 1.02), (r * 0.9, h * 0.75), (r * 0.72, h * 0.3), (0, h * 0.26)]
    body = shapes.lathe(prof, 40, smooth=40)
    tea = shapes.cylinder(r * 0.88, h * 0.02, 32, 0.004, y0=h * 0.78)
    handle = shapes.torus(h * 0.26, h * 0.07, 24, 10).xf(chain(rot_z(90), translate(r * 1.05, h * 0.55, 0)))
    return body, tea, handle


def round_lantern(radius=0.11, ribs=8):
    """Paper lantern body with raised ribs, cap and bottom ring; returns (paper, trims)."""
    r = radius
    paper = shapes.ellipsoid(r, r * 0.86, r, 40, 24)
    ribs_m = [shapes.tube(arc((0, 0, 0), 1.0, -80, 80, 9) * [r * 1.01, r * 0.87, 0], r * 0.035, n=18, nu=6)
              .xf(rot_y(360 * k / ribs - 90)) for k in range(ribs)]
    cap = shapes.cylinder(r * 0.42, r * 0.16, 24, r * 0.05, y0=r * 0.78)
    bottom = shapes.cylinder(r * 0.38, r * 0.14, 24, r * 0.05, y0=-r * 0.92)
    tassel = shapes.tube([[0, -r * 0.92, 0], [0, -r * 1.2, 0], [0, -r * 1.45, 0]],
                         lambda t: r * (0.04 + 0.1 * t ** 2), n=10, nu=10)
    return paper, [cap, bottom, tassel] + ribs_m


def scroll(length=0.28, radius=0.045):
    """A rolled scroll lying along x: (paper roll, end knobs and ribbon)."""
    roll = shapes.cylinder(radius, length, 32, radius * 0.3, y0=-length / 2).xf(rot_z(90))
    knobs = [shapes.cylinder(radius * 0.45, radius * 0.7, 16, radius * 0.2, y0=0)
             .xf(chain(rot_z(-90 * s), translate(s * length / 2, 0, 0))) for s in (-1, 1)]
    knob_caps = [shapes.sphere(radius * 0.5, 14, 8).xf(translate(s * (length / 2 + radius * 0.75), 0, 0))
                 for s in (-1, 1)]
    tie = shapes.torus(radius * 1.02, radius * 0.16, 32, 8).xf(chain(rot_z(90), translate(length * 0.12, 0, 0)))
    return roll, knobs + knob_caps, tie


def bamboo(length=0.4, radius=0.018, nodes=3):
    """Bamboo stalk along +y with swollen nodes: (stalk, nodes)."""
    stalk = shapes.cylinder(radius, length, 16, radius * 0.4)
    rings = [shapes.torus(radius * 1.02, radius * 0.28, 20, 8).xf(translate(0, length * (k + 1) / (nodes + 1), 0))
             for k in range(nodes)]
    return stalk, rings


def heart(size=0.05, thick=0.02):
    def r(th):
        a = th - np.pi / 2
        return size * (0.55 + 0.45 * np.abs(np.sin(a / 2)) ** 0.5 - 0.2 * np.cos(a) ** 2 * (np.cos(a) > 0))
    return shapes.puffy(r, thick, 40, 8)
