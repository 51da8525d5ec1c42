"""A model is a list of (mesh, material) parts; materials are PBR metallic-roughness."""
from dataclasses import dataclass, field

import numpy as np

from .color import lin
from .mesh import Mesh
from .vec import scale, translate


@dataclass(frozen=True)
class Texture:
    """A painted image: `painter` returns an sRGB float image; `repeat` tiles it over the UVs."""
    key: str
    painter: object = field(compare=False, hash=False)
    repeat: tuple = (1.0, 1.0)


@dataclass(frozen=True)
class Material:
    name: str
    color: str = "#FFFFFF"
    rough: float = 0.8
    metal: float = 0.0
    emissive: str = None
    glow: float = 0.0
    texture: Texture = None
    double_sided: bool = False

    def base_factor(self):
        return [*map(float, lin(self.color)), 1.0]

    def emissive_factor(self):
        if not self.emissive or self.glow <= 0:
            return None
        return [float(min(1.0, c * self.glow)) for c in lin(self.emissive)]


class Model:
    def __init__(self, name):
        self.name = name
        self.parts = []

    def add(self, mesh, material):
        if not isinstance(mesh, Mesh):
            for m in mesh:
                self.add(m, material)
            return self
        self.parts.append((mesh, material))
        return self

    @property
    def triangles(self):
        return sum(m.triangles for m, _ in self.parts)

    def bounds(self):
        lo = np.min([m.pos.min(axis=0) for m, _ in self.parts], axis=0)
        hi = np.max([m.pos.max(axis=0) for m, _ in self.parts], axis=0)
        return lo, hi

    def transform(self, m):
        self.parts = [(mesh.xf(m), mat) for mesh, mat in self.parts]
        return self

    def stand(self, height=1.0):
        """Scale to `height`, put the lowest point on y = 0 and centre the footprint on x/z = 0."""
        lo, hi = self.bounds()
        k = height / (hi[1] - lo[1])
        c = (lo + hi) / 2
        return self.transform(translate(-c[0], -lo[1], -c[2])).transform(scale(k))
