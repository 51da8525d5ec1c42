"""4x4 affine matrices and small vector helpers."""
import numpy as np


def unit(v):
    v = np.asarray(v, dtype=np.float64)
    return v / np.linalg.norm(v)


def translate(x, y=None, z=None):
    t = np.asarray(x, dtype=np.float64) if y is None else np.array([x, y, z], dtype=np.float64)
    m = np.eye(4)
    m[:3, 3] = t
    return m


def scale(sx, sy=None, sz=None):
    if sy is None:
        sy = sz = sx
    return np.diag([sx, sy, sz, 1.0])


def rot_x(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0, 0], [0, c, -s, 0], [0, s, c, 0], [0, 0, 0, 1.0]])


def rot_y(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, 0, s, 0], [0, 1, 0, 0], [-s, 0, c, 0], [0, 0, 0, 1.0]])


def rot_z(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, -s, 0, 0], [s, c, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1.0]])


def chain(*ms):
    """chain(A, B, C) applies A first, then B, then C."""
    out = np.eye(4)
    for m in ms:
        out = m @ out
    return out


def frame(origin, normal, up=(0.0, 1.0, 0.0)):
    """Matrix taking local +z to `normal` and local +y as close to `up` as possible, placed at origin."""
    z = unit(normal)
    up = np.asarray(up, dtype=np.float64)
    x = np.cross(up, z)
    if np.linalg.norm(x) < 1e-8:
        x = np.cross([1.0, 0.0, 0.0], z)
    x = unit(x)
    y = np.cross(z, x)
    m = np.eye(4)
    m[:3, 0], m[:3, 1], m[:3, 2], m[:3, 3] = x, y, z, origin
    return m


def aim(origin, direction, roll_hint=(0.0, 0.0, 1.0)):
    """Matrix taking local +y to `direction` (for parts modelled standing along y)."""
    y = unit(direction)
    h = np.asarray(roll_hint, dtype=np.float64)
    x = np.cross(y, h)
    if np.linalg.norm(x) < 1e-8:
        x = np.cross(y, [1.0, 0.0, 0.0])
    x = unit(x)
    z = np.cross(x, y)
    m = np.eye(4)
    m[:3, 0], m[:3, 1], m[:3, 2], m[:3, 3] = x, y, z, origin
    return m
