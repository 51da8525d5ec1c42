"""Every model this generator makes, in catalogue order, with where it is written."""
from .series import tesso, tiny_orbit, abyssal, glowdrift, city_muse, bases

PETS = "tools/asset-host/tree/static/pets"
BASES = "tools/asset-host/tree/static/display-bases"

SERIES = [
    ("tesso", tesso.FIGURES, PETS),
    ("tinyOrbit", tiny_orbit.FIGURES, "resources/models"),
    ("abyssalReverie", abyssal.FIGURES, PETS),
    ("mooncloudDrifters", glowdrift.FIGURES, PETS),
    ("cityMuse", city_muse.FIGURES, PETS),
]


def entries():
    """(id, kind, series, path, build) for every figure, then every base."""
    out = []
    for series, figures, folder in SERIES:
        for fid, build in figures.items():
            out.append((fid, "figure", series, f"{folder}/{fid}/model.glb", build))
    for bid, (series, build) in bases.BASES.items():
        out.append((bid, "base", series, f"{BASES}/{bid}/model.glb", build))
    return out
