"""Primitive solids, all closed and wound outwards. Sizes are full radii; UVs run u around, v up."""
import numpy as np

from .curves import catmull
from .mesh import Mesh, drop_degenerate, compact


def grid(points, uv=None, outward=True):
    """Mesh from a (rows, cols, 3) grid of points; rows run bottom to top, columns around.
    Closed shapes are wound outwards; open sheets keep the grid's own winding."""
    rows, cols, _ = points.shape
    if uv is None:
        u, v = np.meshgrid(np.linspace(0, 1, cols), np.linspace(0, 1, rows))
        uv = np.stack([u, v], axis=-1)
    j, i = np.meshgrid(np.arange(rows - 1), np.arange(cols - 1), indexing="ij")
    a = (j * cols + i).ravel()
    b, c = a + 1, a + cols
    d = c + 1
    idx = np.concatenate([np.stack([a, b, d], 1), np.stack([a, d, c], 1)])
    m = Mesh(points.reshape(-1, 3), idx, uv.reshape(-1, 2))
    m = compact(drop_degenerate(m))
    return m.outward() if outward else m


def surface(fn, nu, nv):
    """Grid mesh from fn(U, V) -> (X, Y, Z) with U, V in [0, 1]."""
    u, v = np.meshgrid(np.linspace(0, 1, nu + 1), np.linspace(0, 1, nv + 1))
    x, y, z = fn(u, v)
    return grid(np.stack([x, y, z], axis=-1))


def ellipsoid(rx, ry=None, rz=None, nu=32, nv=20):
    ry = rx if ry is None else ry
    rz = rx if rz is None else rz

    def fn(u, v):
        th, ph = np.pi + 2 * np.pi * u, -np.pi / 2 + np.pi * v
        return rx * np.cos(ph) * np.sin(th), ry * np.sin(ph), rz * np.cos(ph) * np.cos(th)
    return surface(fn, nu, nv)


def sphere(r, nu=24, nv=14):
    return ellipsoid(r, r, r, nu, nv)


def _spow(x, e):
    return np.sign(x) * np.abs(x) ** e


def superellipsoid(rx, ry, rz, e_vert=0.6, e_horiz=0.6, nu=40, nv=24):
    """Rounded-box-like blob: small exponents give flatter faces, 1.0 an ellipsoid."""
    def fn(u, v):
        th, ph = np.pi + 2 * np.pi * u, -np.pi / 2 + np.pi * v
        cp = _spow(np.cos(ph), e_vert)
        return (rx * cp * _spow(np.sin(th), e_horiz), ry * _spow(np.sin(ph), e_vert),
                rz * cp * _spow(np.cos(th), e_horiz))
    return surface(fn, nu, nv)


def rounded_box(sx, sy, sz, r, seg=4):
    """Box of full size (sx, sy, sz) with rounded edges of radius r (Minkowski sum with a sphere)."""
    nu, nv = 4 * seg, 2 * seg + 1
    hx, hy, hz = sx / 2 - r, sy / 2 - r, sz / 2 - r
    u, v = np.meshgrid((np.arange(nu + 1) + 0.5) / nu, np.arange(nv + 1) / nv)
    th, ph = 2 * np.pi * u, -np.pi / 2 + np.pi * v
    d = np.stack([np.cos(ph) * np.sin(th), np.sin(ph), np.cos(ph) * np.cos(th)], axis=-1)
    off = np.sign(d) * np.array([hx, hy, hz])
    off[np.abs(d) < 1e-12] = 0
    p = r * d + off
    # the seam column at u > 1 wraps back onto the first one
    p[:, -1] = p[:, 0]
    return grid(p)


def lathe(profile, nu=32, smooth=0):
    """Revolve a (radius, y) profile around the y axis; radius 0 at an end closes it with a pole.
    smooth > 0 resamples the profile as a Catmull-Rom spline with that many points."""
    prof = np.asarray(profile, dtype=np.float64)
    if smooth:
        prof = catmull(prof, smooth)
        prof[:, 0] = np.maximum(prof[:, 0], 0.0)
    th = np.pi + 2 * np.pi * np.linspace(0, 1, nu + 1)
    r, y = prof[:, 0][:, None], prof[:, 1][:, None]
    pts = np.stack([r * np.sin(th), np.broadcast_to(y, (len(prof), nu + 1)), r * np.cos(th)], axis=-1)
    seglen = np.linalg.norm(np.diff(prof, axis=0), axis=1)
    v = np.concatenate([[0], np.cumsum(seglen)]) / max(seglen.sum(), 1e-12)
    uu, vv = np.meshgrid(np.linspace(0, 1, nu + 1), v)
    return grid(pts, np.stack([uu, vv], -1))


def torus(big_r, small_r, nu=40, nv=16, ry=None):
    ry = small_r if ry is None else ry

    def fn(u, v):
        th, ph = 2 * np.pi * u, 2 * np.pi * v
        rr = big_r + small_r * np.cos(ph)
        return rr * np.sin(th), ry * np.sin(ph), rr * np.cos(th)
    return surface(fn, nu, nv)


def _frames(path):
    """Parallel-transport frames along a polyline."""
    t = np.gradient(path, axis=0)
    t /= np.linalg.norm(t, axis=1, keepdims=True)
    ref = np.array([0.0, 1.0, 0.0]) if abs(t[0][1]) < 0.9 else np.array([1.0, 0.0, 0.0])
    n = np.cross(t[0], ref)
    n /= np.linalg.norm(n)
    ns = [n]
    for k in range(1, len(path)):
        n = n - t[k] * np.dot(n, t[k])
        n /= np.linalg.norm(n)
        ns.append(n)
    ns = np.array(ns)
    return t, ns, np.cross(t, ns)


def tube(points, radius, n=24, nu=12, caps=True, closed=False, flat=1.0):
    """Tube swept along a Catmull-Rom curve through `points`. radius is a number, a sequence
    (interpolated along the curve) or fn(t). Round caps close the ends (caps=True, or the number
    of cap rings); flat squashes the
    cross-section along the second frame axis."""
    path = catmull(points, n, closed=closed)
    if closed:
        path = np.concatenate([path, path[:1]])
    t = np.linspace(0, 1, len(path))
    if callable(radius):
        r = radius(t)
    elif np.ndim(radius) == 0:
        r = np.full(len(path), float(radius))
    else:
        r = np.interp(t, np.linspace(0, 1, len(radius)), radius)
    tan, nrm, bin_ = _frames(path)
    centres, radii, nrms, bins = [path], [r], [nrm], [bin_]
    if caps and not closed:
        k = 4 if caps is True else int(caps)
        a = np.linspace(0, np.pi / 2, k + 1)[1:]
        start = [path[0] - tan[0] * r[0] * np.sin(x) for x in a[::-1]]
        end = [path[-1] + tan[-1] * r[-1] * np.sin(x) for x in a]
        rs = [r[0] * np.cos(x) for x in a[::-1]]
        re = [r[-1] * np.cos(x) for x in a]
        centres = [np.array(start), path, np.array(end)]
        radii = [np.array(rs), r, np.array(re)]
        nrms = [np.tile(nrm[0], (k, 1)), nrm, np.tile(nrm[-1], (k, 1))]
        bins = [np.tile(bin_[0], (k, 1)), bin_, np.tile(bin_[-1], (k, 1))]
    c, rr = np.concatenate(centres), np.concatenate(radii)
    nn, bb = np.concatenate(nrms), np.concatenate(bins)
    th = 2 * np.pi * np.linspace(0, 1, nu + 1)
    pts = (c[:, None, :] + rr[:, None, None] * (np.cos(th)[None, :, None] * nn[:, None, :]
                                                + flat * np.sin(th)[None, :, None] * bb[:, None, :]))
    if closed:
        pts[-1] = pts[0]
    return grid(pts)


def puffy(rfunc, thickness, nu=48, nv=12, roundness=0.6):
    """Inflated star-convex outline r(theta) in the xy plane, thickness along z (a plush star,
    leaf or badge). roundness < 1 keeps the sides fuller."""
    def fn(u, v):
        th = np.pi / 2 + 2 * np.pi * u
        ph = -np.pi / 2 + np.pi * v
        c = np.abs(np.cos(ph)) ** roundness
        r = rfunc(th)
        return r * c * np.cos(th), r * c * np.sin(th), thickness * np.sin(ph)
    return surface(fn, nu, nv)


def star_outline(points=5, outer=1.0, inner=0.5, soft=0.35):
    """Radius function of a star with rounded tips (soft 0..1)."""
    def r(th):
        k = np.cos(points * (th - np.pi / 2))
        k = (k + 1) / 2
        k = k ** (1 + 3 * (1 - soft))
        return inner + (outer - inner) * k
    return r


def cylinder(r, h, nu=32, bevel=0.0, y0=0.0, steps=3):
    """Closed cylinder from y0 to y0 + h with rounded rim edges of size bevel."""
    b = min(bevel, r * 0.5, h * 0.5)
    prof = [(0, y0)]
    if b > 0:
        a = np.linspace(0, np.pi / 2, steps + 1)
        prof += [(r - b + b * np.sin(x), y0 + b - b * np.cos(x)) for x in a]
        prof += [(r - b + b * np.cos(x), y0 + h - b + b * np.sin(x)) for x in a]
    else:
        prof += [(r, y0), (r, y0), (r, y0 + h), (r, y0 + h)]
    prof += [(0, y0 + h)]
    return lathe(prof, nu)


def planar_uv(mesh, axes=(0, 1)):
    """Project UVs from two axes of the mesh's own bounding box (u right, v down the image)."""
    out = mesh.copy()
    lo, hi = mesh.pos.min(axis=0), mesh.pos.max(axis=0)
    a, b = axes
    u = (mesh.pos[:, a] - lo[a]) / (hi[a] - lo[a])
    v = 1 - (mesh.pos[:, b] - lo[b]) / (hi[b] - lo[b])
    out.uv = np.stack([u, v], 1)
    return out


def polar_cap(radius, rings, segs, height=None):
    """Upward-facing disc sheet over the xz plane with planar UVs; height(x, z) lifts it."""
    rho = radius * np.linspace(0, 1, rings + 1)[:, None]
    th = np.pi / 2 - 2 * np.pi * np.linspace(0, 1, segs + 1)[None, :]
    x, z = rho * np.cos(th), rho * np.sin(th)
    y = np.zeros_like(x) if height is None else height(x, z)
    uv = np.stack([(x / radius + 1) / 2, (z / radius + 1) / 2], -1)
    m = grid(np.stack([x, y, z], -1), uv, outward=False)
    p = m.pos[m.idx[len(m.idx) // 2]]
    if np.cross(p[1] - p[0], p[2] - p[0])[1] < 0:
        m = m.flipped()
    return m
