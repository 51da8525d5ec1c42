"""Triangle meshes: construction helpers, transforms, merging and smooth normals."""
import numpy as np


class Mesh:
    """Indexed triangles with optional UVs and per-vertex colours (linear RGB)."""

    def __init__(self, pos, idx, uv=None, col=None):
        self.pos = np.asarray(pos, dtype=np.float64).reshape(-1, 3)
        self.idx = np.asarray(idx, dtype=np.int64).reshape(-1, 3)
        self.uv = None if uv is None else np.asarray(uv, dtype=np.float64).reshape(-1, 2)
        self.col = None if col is None else np.asarray(col, dtype=np.float64).reshape(-1, 3)

    def copy(self):
        return Mesh(self.pos.copy(), self.idx.copy(),
                    None if self.uv is None else self.uv.copy(),
                    None if self.col is None else self.col.copy())

    @property
    def triangles(self):
        return len(self.idx)

    def xf(self, m):
        """Apply a 4x4 affine matrix; a mirroring matrix flips the winding so faces stay outward."""
        out = self.copy()
        out.pos = self.pos @ m[:3, :3].T + m[:3, 3]
        if np.linalg.det(m[:3, :3]) < 0:
            out.idx = out.idx[:, ::-1].copy()
        return out

    def mapped(self, fn):
        """Deform positions with fn(pos) -> pos."""
        out = self.copy()
        out.pos = np.asarray(fn(self.pos.copy()), dtype=np.float64)
        return out

    def tinted(self, rgb):
        out = self.copy()
        out.col = np.tile(np.asarray(rgb, dtype=np.float64), (len(self.pos), 1))
        return out

    def flipped(self):
        out = self.copy()
        out.idx = out.idx[:, ::-1].copy()
        return out

    def signed_volume(self):
        p = self.pos[self.idx]
        return np.einsum("ij,ij->i", p[:, 0], np.cross(p[:, 1], p[:, 2])).sum() / 6.0

    def outward(self):
        """Flip the winding of a closed mesh whose faces point inwards."""
        return self.flipped() if self.signed_volume() < 0 else self

    def bounds(self):
        return self.pos.min(axis=0), self.pos.max(axis=0)


def merge(meshes):
    meshes = list(meshes)
    offsets = np.cumsum([0] + [len(m.pos) for m in meshes])
    pos = np.concatenate([m.pos for m in meshes])
    idx = np.concatenate([m.idx + o for m, o in zip(meshes, offsets)])
    uv = col = None
    if any(m.uv is not None for m in meshes):
        uv = np.concatenate([m.uv if m.uv is not None else np.zeros((len(m.pos), 2)) for m in meshes])
    if any(m.col is not None for m in meshes):
        col = np.concatenate([m.col if m.col is not None else np.ones((len(m.pos), 3)) for m in meshes])
    return Mesh(pos, idx, uv, col)


def drop_degenerate(mesh, eps=1e-14):
    p = mesh.pos[mesh.idx]
    area2 = np.linalg.norm(np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0]), axis=1)
    out = mesh.copy()
    out.idx = mesh.idx[area2 > eps]
    return out


def compact(mesh):
    """Remove vertices no triangle uses."""
    used, inv = np.unique(mesh.idx.ravel(), return_inverse=True)
    return Mesh(mesh.pos[used], inv.reshape(-1, 3),
                None if mesh.uv is None else mesh.uv[used],
                None if mesh.col is None else mesh.col[used])


def smooth_normals(mesh, weld=1e-6):
    """Angle-weighted vertex normals, averaged over vertices sharing a position so UV seams
    and poles shade smoothly."""
    p = mesh.pos[mesh.idx]
    fn = np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])
    fn /= np.maximum(np.linalg.norm(fn, axis=1, keepdims=True), 1e-30)
    key = np.round(mesh.pos / weld).astype(np.int64)
    _, group = np.unique(key, axis=0, return_inverse=True)
    group = group.ravel()
    acc = np.zeros((group.max() + 1, 3))
    for k in range(3):
        e1 = p[:, (k + 1) % 3] - p[:, k]
        e2 = p[:, (k + 2) % 3] - p[:, k]
        cosang = np.einsum("ij,ij->i", e1, e2) / np.maximum(
            np.linalg.norm(e1, axis=1) * np.linalg.norm(e2, axis=1), 1e-30)
        ang = np.arccos(np.clip(cosang, -1.0, 1.0))
        np.add.at(acc, group[mesh.idx[:, k]], fn * ang[:, None])
    n = acc[group]
    length = np.linalg.norm(n, axis=1, keepdims=True)
    n = np.where(length > 1e-20, n / np.maximum(length, 1e-30), np.array([0.0, 1.0, 0.0]))
    return n
