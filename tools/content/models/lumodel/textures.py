"""Procedural texture painters. Each returns an (n, n, 3) sRGB float image that tiles seamlessly.
Most are light neutral patterns that the material's baseColorFactor tints; a few carry their own
colours (skies, stars, paint). Every painter uses its own fixed seed, so output is reproducible."""
import numpy as np

from .color import srgb


def _rng(seed):
    return np.random.default_rng(seed)


def value_noise(n, cells, rng):
    """Periodic smooth noise in 0..1 on an n x n image with `cells` lattice cells per side."""
    g = rng.random((cells, cells))
    t = np.arange(n) * cells / n
    i0 = t.astype(int)
    f = t - i0
    f = f * f * (3 - 2 * f)
    i1 = (i0 + 1) % cells
    a = g[i0][:, i0] * (1 - f)[None, :] + g[i0][:, i1] * f[None, :]
    b = g[i1][:, i0] * (1 - f)[None, :] + g[i1][:, i1] * f[None, :]
    return a * (1 - f)[:, None] + b * f[:, None]


def fbm(n, cells, octaves, seed, gain=0.5):
    rng = _rng(seed)
    out, amp, total = np.zeros((n, n)), 1.0, 0.0
    for k in range(octaves):
        c = cells * 2 ** k
        if c > n:
            break
        out += amp * value_noise(n, c, rng)
        total += amp
        amp *= gain
    return out / total


def _grid(n):
    y, x = np.mgrid[0:n, 0:n] / n
    return x, y


def _tint(gray, lo, hi):
    return srgb(lo)[None, None, :] * (1 - gray[..., None]) + srgb(hi)[None, None, :] * gray[..., None]


def plush(n=256):
    """Soft short fur: fine fibre streaks over gentle mottling, near white."""
    x, y = _grid(n)
    mottle = fbm(n, 4, 4, 11)
    rng = _rng(12)
    fib = value_noise(n, 128, rng) * 0.6 + value_noise(n, 64, rng) * 0.4
    streak = 0.5 + 0.5 * np.sin(2 * np.pi * (x * 48 + fbm(n, 8, 3, 13) * 3))
    g = 0.80 + 0.10 * mottle + 0.07 * fib + 0.03 * streak
    return np.repeat(np.clip(g, 0, 1)[..., None], 3, axis=2)


def quilted(n=256):
    """Padded suit fabric: fine twill weave over horizontal puffed bands with stitched seams."""
    x, y = _grid(n)
    weave = 0.5 + 0.5 * np.sin(2 * np.pi * 64 * (x + y)) * np.sin(2 * np.pi * 64 * (x - y))
    py = (y * 4) % 1
    puff = np.sin(np.pi * py) ** 0.5
    seam = np.minimum(py, 1 - py)
    stitch = (seam > 0.05) & (seam < 0.065) & (((x * 64) % 1) < 0.55)
    g = 0.80 + 0.14 * puff + 0.04 * weave + 0.03 * fbm(n, 8, 3, 21)
    g = np.where(stitch, g * 0.92, g)
    return np.repeat(np.clip(g, 0, 1)[..., None], 3, axis=2)


def visor(n=256):
    """Dark helmet glass with a bright window reflection and a soft horizon glow (planar mapped)."""
    x, y = _grid(n)
    y = 1 - y
    base = _tint(np.clip(y, 0, 1), "#1C2840", "#0A0E1C")
    glow = np.exp(-((y - 0.22) / 0.10) ** 2) * 0.55
    base += glow[..., None] * (srgb("#4E7FB8") - srgb("#0A0E1C"))[None, None, :]
    # a curved window streak upper left and a small round glint upper right
    d = np.hypot(x - 0.75, y - 0.1)
    streak = (np.abs(d - 0.72) < 0.03) & (x < 0.3) & (y > 0.62)
    streak2 = (np.abs(d - 0.65) < 0.012) & (x < 0.3) & (y > 0.66)
    spot = np.exp(-(((x - 0.8) / 0.035) ** 2 + ((y - 0.8) / 0.035) ** 2))
    bright = np.clip(streak * 0.8 + streak2 * 0.6 + spot, 0, 1)
    return np.clip(base * (1 - bright[..., None]) + bright[..., None] * srgb("#EAF4FF"), 0, 1)


def starry(n=256, ground="#B8A4DA", star="#FFF3B0", seed=31):
    """Fabric with scattered small five-point stars."""
    x, y = _grid(n)
    img = _tint(0.9 + 0.1 * fbm(n, 8, 3, seed), "#000000", ground)
    rng = _rng(seed + 1)
    for _ in range(18):
        cx, cy, s = rng.random(), rng.random(), 0.02 + 0.02 * rng.random()
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                dx, dy = x - cx - ox, y - cy - oy
                r = np.hypot(dx, dy)
                a = np.arctan2(dy, dx)
                edge = s * (0.5 + 0.5 * (0.5 + 0.5 * np.cos(5 * (a - np.pi / 2))) ** 3)
                m = r < edge
                img[m] = srgb(star)
    return img


def woven(n=256):
    """Basket weave of flat strips (bamboo hats, lantern frames)."""
    x, y = _grid(n)
    k = 16
    cx, cy = (x * k) % 1, (y * k) % 1
    over = ((np.floor(x * k) + np.floor(y * k)) % 2) == 0
    strip_h = 0.6 + 0.4 * np.sin(np.pi * cy) ** 0.5
    strip_v = 0.6 + 0.4 * np.sin(np.pi * cx) ** 0.5
    g = np.where(over, strip_h, strip_v)
    grain = 0.92 + 0.08 * np.sin(2 * np.pi * (np.where(over, x, y) * 180 + fbm(n, 16, 2, 41) * 4))
    return _tint(np.clip(g * grain, 0, 1), "#5C4526", "#F2DDA8")


def wood(n=256):
    """Warm wood grain running along u."""
    x, y = _grid(n)
    warp = fbm(n, 4, 4, 51)
    ring = 0.5 + 0.5 * np.sin(2 * np.pi * (y * 10 + warp * 2.5))
    fine = fbm(n, 32, 2, 52)
    return _tint(np.clip(0.35 + 0.45 * ring ** 3 + 0.2 * fine, 0, 1), "#7A5230", "#D9B07A")


def paper_ink(n=512, ink="#2B2A33"):
    """Warm paper with soft fibres and rows of brush-like ink strokes (scrolls, letters)."""
    x, y = _grid(n)
    img = _tint(0.85 + 0.15 * fbm(n, 16, 4, 61), "#D8C9A8", "#FBF4E4")
    rng = _rng(62)
    inkc = srgb(ink)
    for col in range(7):
        cx = 0.12 + col * 0.12
        yy = 0.1
        while yy < 0.9:
            h = 0.03 + 0.05 * rng.random()
            w = 0.012 + 0.01 * rng.random()
            d = np.maximum(np.abs(x - cx - 0.01 * np.sin((y - yy) * 60)) - w, 0) + \
                np.maximum(np.abs(y - yy - h / 2) - h / 2, 0)
            m = np.exp(-(d / 0.004) ** 2)
            img = img * (1 - 0.85 * m[..., None]) + inkc * 0.85 * m[..., None]
            yy += h + 0.03 + 0.02 * rng.random()
    return img


def scales(n=256):
    """Overlapping rounded scales with a bright rim (sea creatures), neutral for tinting."""
    x, y = _grid(n)
    k = 12
    gy = y * k
    row = np.floor(gy)
    gx = x * k + 0.5 * (row % 2)
    fx, fy = gx % 1 - 0.5, gy % 1
    d = np.hypot(fx, fy * 0.9)
    g = 0.75 + 0.25 * np.clip(d / 0.6, 0, 1) ** 2
    g = np.where(d > 0.55, 0.72, g)
    return np.repeat(np.clip(g + 0.05 * fbm(n, 8, 2, 71), 0, 1)[..., None], 3, axis=2)


def denim(n=256):
    """Diagonal twill with slubby threads, in its own indigo."""
    x, y = _grid(n)
    tw = 0.5 + 0.5 * np.sin(2 * np.pi * 96 * (x + 0.5 * y))
    slub = fbm(n, 64, 2, 81)
    g = 0.55 + 0.25 * tw + 0.2 * slub
    return _tint(np.clip(g, 0, 1), "#1F3556", "#6E93C4")


def knit(n=256):
    """Chunky stocking-stitch knit (cardigans, scarves), neutral for tinting."""
    x, y = _grid(n)
    k = 24
    fx, fy = (x * k) % 1, (y * k * 1.4) % 1
    v = np.abs(fx - 0.5) * 2
    loop = 1 - np.abs(fy - 0.5 - 0.35 * (v - 0.5)) * 2
    g = 0.7 + 0.3 * np.clip(loop, 0, 1) ** 0.7 * (1 - 0.4 * v ** 4)
    return np.repeat(np.clip(g, 0, 1)[..., None], 3, axis=2)


def paint_dots(n=256, cloth="#EFE3C8"):
    """Canvas apron with dots and splashes of paint."""
    x, y = _grid(n)
    img = _tint(0.85 + 0.15 * fbm(n, 32, 3, 91), "#000000", cloth)
    rng = _rng(92)
    colors = ["#E07A3F", "#3E6FB0", "#D9745F", "#8CC084", "#F2C94C", "#B8A4DA"]
    for k in range(40):
        cx, cy = rng.random(), rng.random()
        r = 0.008 + 0.025 * rng.random() ** 2
        d = np.hypot((x - cx + 0.5) % 1 - 0.5, (y - cy + 0.5) % 1 - 0.5)
        img[d < r] = srgb(colors[k % len(colors)])
    return img


def lantern_paper(n=256):
    """Red paper lantern panels with gold bands top and bottom and a soft glow in the middle."""
    x, y = _grid(n)
    base = _tint(0.7 + 0.3 * np.exp(-((y - 0.5) / 0.3) ** 2), "#8E1E1E", "#F0584A")
    fib = fbm(n, 32, 3, 101)
    base *= (0.93 + 0.07 * fib)[..., None]
    band = (np.abs(y - 0.12) < 0.04) | (np.abs(y - 0.88) < 0.04)
    base[band] = srgb("#E8B94A")
    motif = np.hypot(((x * 4) % 1) - 0.5, (y - 0.5) * 4) < 0.22
    base[motif & ~band] = base[motif & ~band] * 0.5 + srgb("#F6C453") * 0.5
    return base


def cloud_fluff(n=256):
    """Very soft cloud puff shading, near white."""
    g = 0.88 + 0.12 * fbm(n, 4, 4, 111)
    return np.repeat(g[..., None], 3, axis=2)


def solar_cells(n=256):
    """Blue photovoltaic cells in a silver grid."""
    x, y = _grid(n)
    fx, fy = (x * 4) % 1, (y * 4) % 1
    frame = (np.minimum(fx, 1 - fx) < 0.04) | (np.minimum(fy, 1 - fy) < 0.04)
    finger = (np.abs(((x * 32) % 1) - 0.5) < 0.04)
    img = _tint(0.5 + 0.5 * fbm(n, 16, 2, 121) * y, "#14254A", "#3C64A8")
    img[finger] = img[finger] * 0.6 + 0.4 * srgb("#AFC3DE")
    img[frame] = srgb("#D5DBE3")
    return img


def kraft(n=256):
    """Brown parcel paper with a tape band."""
    x, y = _grid(n)
    img = _tint(0.75 + 0.25 * fbm(n, 32, 3, 131), "#9C7448", "#D7B486")
    tape = (np.abs(x - 0.5) < 0.07)
    img[tape] = img[tape] * 0.4 + 0.6 * srgb("#E9DCC0")
    return img


def gores(n=256, a="#FFE08A", b="#FFF7E0", count=8):
    """Alternating vertical panels (umbrella gores when wrapped around a lathe)."""
    x, y = _grid(n)
    band = (np.floor(x * count) % 2) == 0
    img = np.where(band[..., None], srgb(a), srgb(b))
    return img * (0.94 + 0.06 * fbm(n, 16, 2, 161))[..., None]


def stripes(n=256, a="#F49A9A", b="#FFF1E6", count=4):
    """Horizontal bands over the knit pattern (scarves)."""
    x, y = _grid(n)
    band = ((np.floor(y * count) % 2) == 0)[..., None]
    return knit(n) * np.where(band, srgb(a), srgb(b))
