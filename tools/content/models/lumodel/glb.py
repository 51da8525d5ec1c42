"""glTF 2.0 binary writer: one node, one mesh, one primitive per material."""
import json
import struct

import numpy as np

from . import png
from .mesh import merge, smooth_normals, compact

ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
FLOAT, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5123, 5125

_image_cache = {}


def _texture_png(tex):
    if tex.key not in _image_cache:
        _image_cache[tex.key] = png.encode(tex.painter())
    return _image_cache[tex.key]


class _Builder:
    def __init__(self):
        self.bin = bytearray()
        self.views, self.accessors = [], []

    def view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        v = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            v["target"] = target
        self.bin += data
        self.views.append(v)
        return len(self.views) - 1

    def accessor(self, arr, kind, target, with_bounds=False):
        arr = np.ascontiguousarray(arr)
        ctype = {np.dtype(np.float32): FLOAT, np.dtype(np.uint16): UNSIGNED_SHORT,
                 np.dtype(np.uint32): UNSIGNED_INT}[arr.dtype]
        a = {"bufferView": self.view(arr.tobytes(), target), "componentType": ctype,
             "count": int(arr.shape[0]), "type": kind}
        if with_bounds:
            a["min"] = [float(x) for x in arr.min(axis=0)]
            a["max"] = [float(x) for x in arr.max(axis=0)]
        self.accessors.append(a)
        return len(self.accessors) - 1


def _primitive(b, parts, material_index, textured, repeat):
    meshes = []
    for mesh in parts:
        m = compact(mesh)
        m.nrm = smooth_normals(m)
        meshes.append(m)
    merged = merge(meshes)
    nrm = np.concatenate([m.nrm for m in meshes]).astype(np.float32)
    nrm /= np.linalg.norm(nrm, axis=1, keepdims=True)
    attrs = {"POSITION": b.accessor(merged.pos.astype(np.float32), "VEC3", ARRAY_BUFFER, True),
             "NORMAL": b.accessor(nrm, "VEC3", ARRAY_BUFFER)}
    if textured:
        uv = merged.uv if merged.uv is not None else np.zeros((len(merged.pos), 2))
        attrs["TEXCOORD_0"] = b.accessor((uv * np.asarray(repeat)).astype(np.float32), "VEC2", ARRAY_BUFFER)
    if merged.col is not None:
        attrs["COLOR_0"] = b.accessor(merged.col.astype(np.float32), "VEC3", ARRAY_BUFFER)
    itype = np.uint16 if len(merged.pos) < 65535 else np.uint32
    idx = b.accessor(merged.idx.astype(itype).ravel(), "SCALAR", ELEMENT_ARRAY_BUFFER)
    return {"attributes": attrs, "indices": idx, "material": material_index, "mode": 4}


def encode(model):
    b = _Builder()
    materials, groups, textures, images = [], {}, [], []
    tex_index = {}
    for mesh, mat in model.parts:
        groups.setdefault(mat, []).append(mesh)
    prims = []
    for mat, meshes in groups.items():
        pbr = {"baseColorFactor": mat.base_factor(), "metallicFactor": float(mat.metal),
               "roughnessFactor": float(mat.rough)}
        if mat.texture is not None:
            key = mat.texture.key
            if key not in tex_index:
                images.append({"bufferView": b.view(_texture_png(mat.texture)), "mimeType": "image/png"})
                textures.append({"sampler": 0, "source": len(images) - 1})
                tex_index[key] = len(textures) - 1
            pbr["baseColorTexture"] = {"index": tex_index[key]}
        m = {"name": mat.name, "pbrMetallicRoughness": pbr}
        em = mat.emissive_factor()
        if em:
            m["emissiveFactor"] = em
        if mat.double_sided:
            m["doubleSided"] = True
        materials.append(m)
        prims.append(_primitive(b, meshes, len(materials) - 1, mat.texture is not None,
                                mat.texture.repeat if mat.texture is not None else (1, 1)))
    doc = {
        "asset": {"version": "2.0", "generator": "Lumora3D content modeller"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": model.name, "mesh": 0}],
        "meshes": [{"name": model.name, "primitives": prims}],
        "materials": materials,
        "accessors": b.accessors,
        "bufferViews": b.views,
        "buffers": [{"byteLength": 0}],
    }
    if textures:
        doc["textures"] = textures
        doc["images"] = images
        doc["samplers"] = [{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}]
    while len(b.bin) % 4:
        b.bin.append(0)
    doc["buffers"][0]["byteLength"] = len(b.bin)
    js = json.dumps(doc, separators=(",", ":")).encode()
    js += b" " * (-len(js) % 4)
    total = 12 + 8 + len(js) + 8 + len(b.bin)
    return (struct.pack("<III", 0x46546C67, 2, total)
            + struct.pack("<II", len(js), 0x4E4F534A) + js
            + struct.pack("<II", len(b.bin), 0x004E4942) + bytes(b.bin))
