"""Colour helpers: hex sRGB swatches to linear values for glTF factors and vertex colours."""
import numpy as np


def srgb(hexstr):
    h = hexstr.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)])


def to_linear(c):
    c = np.asarray(c, dtype=np.float64)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def lin(hexstr):
    return to_linear(srgb(hexstr))


def mix(a, b, t):
    return (1 - t) * np.asarray(a, dtype=np.float64) + t * np.asarray(b, dtype=np.float64)


def shade(hexstr, k):
    """Lighten (k > 0, towards white) or darken (k < 0, towards black) an sRGB swatch; returns hex."""
    c = srgb(hexstr)
    c = mix(c, np.ones(3), k) if k > 0 else c * (1 + k)
    return "#" + "".join(f"{int(round(x * 255)):02X}" for x in np.clip(c, 0, 1))
