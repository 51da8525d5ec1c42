"""Painted top faces for the display bases: 512 px images over the disc, x to the right and +z down
the image (towards the viewer). Every painter has a fixed seed."""
import numpy as np

from .color import srgb
from .textures import fbm

N = 512


def _disc():
    y, x = (np.mgrid[0:N, 0:N] + 0.5) / N * 2 - 1
    return x, y, np.hypot(x, y), np.arctan2(y, x)


def _lerp(a, b, t):
    t = np.clip(t, 0, 1)[..., None]
    return srgb(a) * (1 - t) + srgb(b) * t


def _paint(img, mask, color, alpha=1.0):
    m = (np.clip(mask, 0, 1) * alpha)[..., None]
    return img * (1 - m) + srgb(color) * m


def _ellipse(x, y, cx, cy, th, rx, ry):
    """Signed-ish distance to an ellipse at (cx, cy) with radii rx, ry, turned by th: below 0 inside."""
    u = (x - cx) * np.cos(th) + (y - cy) * np.sin(th)
    v = -(x - cx) * np.sin(th) + (y - cy) * np.cos(th)
    return np.hypot(u / rx, v / ry) - 1


def _spiral_arm(r, a, arm, pitch):
    """Distance (in turns) to logarithmic spiral arm `arm` of two, wound by `pitch`."""
    th = a + np.pi * arm
    return np.abs(((np.log(np.maximum(r, 1e-3)) / pitch - th) / (2 * np.pi) + 0.5) % 1 - 0.5)


def _soft(d, width):
    """1 inside (d < 0), fading to 0 over `width` outside."""
    return np.clip(0.5 - d / width, 0, 1)


def stone(base="#D9CBB8", fleck="#B8A992"):
    x, y, r, a = _disc()
    img = _lerp(fleck, base, 0.75 + 0.25 * fbm(N, 8, 5, 201))
    dots = fbm(N, 128, 1, 202) > 0.8
    img[dots] = img[dots] * 0.9
    # crescent shadow to match the embossed moon
    c1 = np.hypot(x + 0.05, y + 0.42) - 0.3
    c2 = np.hypot(x - 0.06, y + 0.48) - 0.27
    return _paint(img, _soft(np.maximum(c1, -c2), 0.04), "#A89880", 0.45)


def letter_paper():
    x, y, r, a = _disc()
    img = _lerp("#E6D8B8", "#FBF3E0", 0.8 + 0.2 * fbm(N, 32, 3, 211))
    ruled = (np.abs(((x + 1) * 7) % 1 - 0.5) > 0.47)
    img = _paint(img, ruled.astype(float), "#C65A4A", 0.7)
    rng = np.random.default_rng(212)
    for col in np.arange(-0.78, 0.8, 2 / 7):
        yy = -0.7 + 0.1 * rng.random()
        while yy < 0.6:
            h = 0.05 + 0.08 * rng.random()
            d = np.maximum(np.abs(x - col - 2 / 14) - 0.018, 0) + np.maximum(np.abs(y - yy - h / 2) - h / 2, 0)
            img = _paint(img, _soft(d - 0.004, 0.01), "#2B2A33", 0.85)
            yy += h + 0.05
    return img


def tea_moon():
    x, y, r, a = _disc()
    img = _lerp("#A87B2A", "#E2BC62", 0.55 + 0.45 * fbm(N, 4, 4, 221) + 0.2 * (1 - r))
    moon = np.hypot(x - 0.0, y + 0.45) - 0.24
    img = _paint(img, _soft(moon, 0.02), "#FFF3CF", 0.9)
    img = _paint(img, _soft(moon, 0.02) * (fbm(N, 16, 3, 222) > 0.6), "#EBD9A8", 0.5)
    rng = np.random.default_rng(223)
    for k in range(22):
        cx, cy = rng.uniform(-0.8, 0.8, 2)
        if np.hypot(cx, cy + 0.45) < 0.32 or np.hypot(cx, cy) > 0.82:
            continue
        th = rng.uniform(0, np.pi)
        img = _paint(img, _soft(_ellipse(x, y, cx, cy, th, 0.07, 0.028), 0.15), "#5E7A3A", 0.75)
    return img


def mist():
    x, y, r, a = _disc()
    img = _lerp("#7F9CB0", "#DCE7EE", 0.9 - 0.5 * r + 0.3 * fbm(N, 4, 5, 231))
    swirl = np.sin(6 * a + 10 * r) * 0.5 + 0.5
    return _paint(img, (swirl > 0.9) * (r > 0.5), "#F4F8FA", 0.35)


def leaf_shadow():
    x, y, r, a = _disc()
    img = _lerp("#3F5C3A", "#8DAA78", 0.5 + 0.5 * fbm(N, 6, 5, 241))
    rng = np.random.default_rng(242)
    for k in range(40):
        cx, cy = rng.uniform(-0.9, 0.9, 2)
        th = rng.uniform(0, np.pi)
        img = _paint(img, _soft(_ellipse(x, y, cx, cy, th, 0.12, 0.025), 0.3), "#2E4A2C", 0.35)
    return img


def ink_wash():
    x, y, r, a = _disc()
    img = _lerp("#E8E4DA", "#F5F2EA", fbm(N, 16, 3, 251))
    for k, (base, amp, col) in enumerate(((0.2, 0.3, "#9C9A94"), (0.4, 0.22, "#5E5D58"), (0.62, 0.12, "#2E2D2A"))):
        ridge = base - amp * (0.6 * np.abs(np.sin(3.1 * x + k)) + 0.4 * fbm(N, 8, 4, 252 + k))
        img = _paint(img, _soft(ridge - y, 0.03), col, 0.75)
    sun = np.hypot(x + 0.4, y + 0.35) - 0.1
    return _paint(img, _soft(sun, 0.02), "#C65A4A", 0.8)


def rose_petals():
    x, y, r, a = _disc()
    img = _lerp("#C9756C", "#F0B8AE", 0.6 + 0.4 * fbm(N, 6, 4, 261) - 0.2 * r)
    rng = np.random.default_rng(262)
    for k in range(30):
        cx, cy = rng.uniform(-0.85, 0.85, 2)
        th = rng.uniform(0, 2 * np.pi)
        img = _paint(img, _soft(_ellipse(x, y, cx, cy, th, 0.05, 0.03), 0.2), "#FBE3DE", 0.8)
    return img


def planet_bands():
    x, y, r, a = _disc()
    t = np.sin(9 * y + 0.8 * np.sin(4 * x) + 2 * fbm(N, 4, 3, 271)) * 0.5 + 0.5
    img = _lerp("#C86F35", "#F6C38E", t)
    spot = np.hypot((x - 0.3) / 1.6, y - 0.35) - 0.09
    return _paint(img, _soft(spot, 0.03), "#A8552A", 0.7)


def moon_craters(base="#C8B8DF", dark="#9C8BBE", seed=281):
    x, y, r, a = _disc()
    img = _lerp(dark, base, 0.7 + 0.3 * fbm(N, 8, 5, seed))
    rng = np.random.default_rng(seed + 1)
    for k in range(26):
        cx, cy = rng.uniform(-0.85, 0.85, 2)
        rad = 0.03 + 0.07 * rng.random() ** 2
        d = np.hypot(x - cx, y - cy)
        img = _paint(img, _soft(d - rad, 0.02), dark, 0.6)
        img = _paint(img, _soft(np.abs(d - rad) - 0.008, 0.01) * (y - cy < 0), "#F1EAFA", 0.5)
    return img


def land():
    """Height field of the teal planet's continents (above 0.55 is land)."""
    x, y, r, a = _disc()
    return fbm(N, 3, 5, 291) + 0.08 + 0.15 * (0.5 - r)


def continents():
    x, y, r, a = _disc()
    height = land()
    img = _lerp("#2F7C78", "#5FB3A8", 0.3 + 0.7 * fbm(N, 8, 3, 292))
    img = _paint(img, _soft(0.55 - height, 0.01), "#7FB35E", 1.0)
    img = _paint(img, _soft(0.62 - height, 0.01), "#D9CF8E", 1.0)
    return _paint(img, _soft(np.abs(0.55 - height) - 0.004, 0.006), "#F2EBD0", 0.9)


def stardust():
    x, y, r, a = _disc()
    img = _lerp("#6F8FB0", "#C4D6E6", 0.9 - 0.6 * r + 0.2 * fbm(N, 6, 4, 301))
    trail = np.zeros_like(r)
    for arm in range(2):
        d = _spiral_arm(r, a, arm, 0.35)
        trail = np.maximum(trail, np.exp(-(d / 0.05) ** 2) * (r > 0.12))
    img = _paint(img, trail, "#FFFFFF", 0.8)
    sparkle = (fbm(N, 256, 1, 302) > 0.72) & (trail > 0.3)
    img[sparkle] = srgb("#FFF6C8")
    return img


def galaxy():
    x, y, r, a = _disc()
    img = _lerp("#0F1A3A", "#2A3F78", 0.3 + 0.4 * fbm(N, 6, 4, 311))
    arms = np.zeros_like(r)
    for arm in range(2):
        d = _spiral_arm(r, a, arm, 0.3)
        arms = np.maximum(arms, np.exp(-(d / 0.09) ** 2) * np.exp(-r * 1.2))
    img = _paint(img, arms * (0.7 + 0.3 * fbm(N, 32, 3, 312)), "#B9A8FF", 0.9)
    img = _paint(img, np.exp(-(r / 0.12) ** 2), "#FFF1D0", 1.0)
    rng = np.random.default_rng(313)
    for cx, cy, rad in zip(rng.uniform(-1, 1, 90), rng.uniform(-1, 1, 90), rng.uniform(0.004, 0.012, 90)):
        img = _paint(img, _soft(np.hypot(x - cx, y - cy) - rad, 0.006), "#FFFFFF", 0.9)
    return img


def crater_bay():
    img = moon_craters("#C6B8DE", "#9A89BD", 321)
    x, y, r, a = _disc()
    bay = np.hypot(x - 0.35, y + 0.3) - 0.33
    img = _paint(img, _soft(bay, 0.05), "#8C7AB2", 0.7)
    return _paint(img, _soft(np.abs(bay) - 0.015, 0.02) * (y < -0.3), "#EEE6FA", 0.6)
