"""Builds every model, checks its budget and writes the GLB files plus out/models.json."""
import json
import os
import sys

from . import glb
from .catalog import entries

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
BUDGET = {"figure": (5000, 20000), "base": (2000, 12000)}


def main(argv):
    only = set(argv)
    listing = []
    for fid, kind, series, path, build in entries():
        listing.append({"id": fid, "kind": kind, "series": series, "path": path})
        if only and fid not in only:
            continue
        model = build()
        if kind == "figure":
            model.stand(1.0)
        tris = model.triangles
        lo, hi = BUDGET[kind]
        if not lo <= tris <= hi:
            sys.exit(f"{fid}: {tris} triangles, outside {lo}..{hi}")
        data = glb.encode(model)
        target = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
        textured = any(m.texture is not None for _, m in model.parts)
        print(f"{fid:44s} {tris:6d} tris {len(data):8d} bytes{'  textured' if textured else ''}")
    unknown = only - {entry["id"] for entry in listing}
    if unknown:
        sys.exit(f"no such model: {', '.join(sorted(unknown))}")
    if not only:
        os.makedirs(os.path.join(HERE, "out"), exist_ok=True)
        with open(os.path.join(HERE, "out", "models.json"), "w") as f:
            json.dump(listing, f, indent=2)
            f.write("\n")
