"""Faces on ellipsoidal heads: glossy eyes with catch-lights, closed-eye arcs, mouths and blush."""
import numpy as np

from . import shapes
from .model import Material
from .vec import frame, chain, rot_z, translate

# The catch-lights every series puts in its eyes.
SHINE = Material("eye shine", "#FFFFFF", rough=0.3, emissive="#FFFFFF", glow=0.9)


class Head:
    """An ellipsoid head; yaw turns from +z towards +x, pitch lifts towards +y (degrees)."""

    def __init__(self, center, radii):
        self.c = np.asarray(center, dtype=np.float64)
        self.r = np.asarray(radii, dtype=np.float64)

    def surf(self, yaw, pitch, lift=0.0):
        y, p = np.radians(yaw), np.radians(pitch)
        d = np.array([np.cos(p) * np.sin(y), np.sin(p), np.cos(p) * np.cos(y)])
        t = 1.0 / np.sqrt(np.sum((d / self.r) ** 2))
        n = d / self.r ** 2
        n /= np.linalg.norm(n)
        return self.c + t * d + n * lift, n

    def place(self, mesh, yaw, pitch, lift=0.0, spin=0.0):
        """Put a piece modelled facing +z onto the surface, facing out along the normal."""
        p, n = self.surf(yaw, pitch, lift)
        return mesh.xf(chain(rot_z(spin), frame(p, n)))

    def curve(self, points, lift=0.0):
        return np.array([self.surf(a, b, lift)[0] for a, b in points])


def eye(head, yaw, pitch, w, h, depth, tilt=0.0, sink=0.45, glint_side=-1):
    """One glossy oval eye and its two catch-lights: returns (eye, [highlights])."""
    e = shapes.ellipsoid(w, h, depth, 24, 14)
    hl_big = shapes.ellipsoid(w * 0.34, h * 0.30, depth * 0.25, 12, 8)
    hl_small = shapes.sphere(w * 0.14, 10, 6)
    z_big = depth * np.sqrt(1 - 0.35 ** 2 - 0.38 ** 2) * 0.95
    z_small = depth * np.sqrt(1 - 0.3 ** 2 - 0.45 ** 2) * 0.9
    local = [e, hl_big.xf(translate(glint_side * 0.30 * w, 0.34 * h, z_big)),
             hl_small.xf(translate(-glint_side * 0.28 * w, -0.42 * h, z_small))]
    placed = [head.place(m, yaw, pitch, -depth * sink, spin=tilt) for m in local]
    return placed[0], placed[1:]


def round_eyes(head, yaw=24, pitch=0, w=0.07, h=0.085, depth=0.035, tilt=0.0, sink=0.45):
    """Two glossy oval eyes and their catch-lights: returns (eyes, highlights) mesh lists."""
    eyes, lights = [], []
    for side in (-1, 1):
        e, hl = eye(head, side * yaw, pitch, w, h, depth, -side * tilt, sink, glint_side=-1)
        eyes.append(e)
        lights += hl
    return eyes, lights


def arc_eyes(head, yaw=24, pitch=0, w=0.07, bend=0.035, thick=0.011, smile=False):
    """Closed, sleeping or happy eyes drawn as little arcs on the surface."""
    out = []
    aw = np.degrees(w / head.r[0])
    ab = np.degrees(bend / head.r[1]) * (1 if smile else -1)
    for side in (-1, 1):
        pts = [(side * yaw + t * aw, pitch - ab * (1 - t * t)) for t in np.linspace(-1, 1, 7)]
        out.append(shapes.tube(head.curve(pts), thick, n=12, nu=8, caps=2))
    return out


def blush(head, yaw=42, pitch=-12, w=0.055, h=0.032):
    return [head.place(shapes.ellipsoid(w, h, 0.012, 16, 8), s * yaw, pitch, -0.004) for s in (-1, 1)]


def smile(head, pitch=-16, width=10, depth=4, thick=0.009):
    pts = [(t * width, pitch - depth * (1 - t * t)) for t in np.linspace(-1, 1, 7)]
    return [shapes.tube(head.curve(pts), thick, n=12, nu=8, caps=2)]


def cat_mouth(head, pitch=-18, width=7, depth=3, thick=0.008):
    """The small 'w' mouth of a plush animal."""
    out = []
    for side in (-1, 1):
        pts = [(side * t * width, pitch - depth * np.sin(np.pi * t)) for t in np.linspace(0, 1, 6)]
        out.append(shapes.tube(head.curve(pts), thick, n=8, nu=8, caps=2))
    return out
