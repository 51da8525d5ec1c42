"""Smooth curves through control points."""
import numpy as np


def catmull(points, n, closed=False):
    """Uniform Catmull-Rom spline through `points`, sampled at n points (ends included when open)."""
    p = np.asarray(points, dtype=np.float64)
    if closed:
        p = np.concatenate([p[-1:], p, p[:2]])
        segs = len(points)
    else:
        p = np.concatenate([2 * p[:1] - p[1:2], p, 2 * p[-1:] - p[-2:-1]])
        segs = len(points) - 1
    t = np.linspace(0.0, segs, n, endpoint=not closed)
    i = np.minimum(t.astype(int), segs - 1)
    f = (t - i)[:, None]
    p0, p1, p2, p3 = p[i], p[i + 1], p[i + 2], p[i + 3]
    return 0.5 * ((2 * p1) + (-p0 + p2) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f ** 2
                  + (-p0 + 3 * p1 - 3 * p2 + p3) * f ** 3)


def arc(center, radius, a0, a1, n, plane="xy"):
    """Points on a circular arc (degrees) in the given plane."""
    a = np.radians(np.linspace(a0, a1, n))
    c = np.asarray(center, dtype=np.float64)
    u, v = radius * np.cos(a), radius * np.sin(a)
    out = np.tile(c, (n, 1))
    axes = {"xy": (0, 1), "xz": (0, 2), "zy": (2, 1), "yz": (1, 2)}[plane]
    out[:, axes[0]] += u
    out[:, axes[1]] += v
    return out


def round_corners(points, radius, steps=4):
    """Profile polyline with each inner corner replaced by a short circular-ish fillet."""
    p = np.asarray(points, dtype=np.float64)
    out = [p[0]]
    for k in range(1, len(p) - 1):
        a, b, c = p[k - 1], p[k], p[k + 1]
        da, dc = a - b, c - b
        la, lc = np.linalg.norm(da), np.linalg.norm(dc)
        r = min(radius, 0.45 * la, 0.45 * lc)
        s, e = b + da / la * r, b + dc / lc * r
        for t in np.linspace(0, 1, steps + 1):
            out.append((1 - t) ** 2 * s + 2 * (1 - t) * t * b + t ** 2 * e)
    out.append(p[-1])
    return np.array(out)
