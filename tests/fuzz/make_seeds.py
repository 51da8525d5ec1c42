#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into tests/fuzz/seeds/<target>/, reproducibly, from the project's
real content: the bundled figure models (resources/models) shrunk to small valid GLBs, packages in the
exact layout export_custom_figure_package writes, settings records as the control panel stores them
through save_app_settings, figure records as the store writes them, and the arguments real calls carry.

Running it again rewrites the same bytes. Usage: make_seeds.py [--out FOLDER]
"""

import argparse
import hashlib
import io
import json
import shutil
import struct
import zipfile
import zlib
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
MODELS = REPO / "resources" / "models"
CATALOGUE = REPO / "assets" / "models"
FIGURES = ["tiny-orbit-star-signal", "tiny-orbit-moon-napper", "tiny-orbit-comet-courier"]
FIGURE_ID = "user-0f8fad5b-d9cb-469f-a165-70867728950e"

COMPONENT_BYTES = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}
TYPE_COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}
INDEX_FORMAT = {5121: "<3B", 5123: "<3H", 5125: "<3I"}


def pad(data: bytes, filler: bytes) -> bytes:
    return data + filler * (-len(data) % 4)


def read_glb(path: Path):
    return read_glb_bytes(path.read_bytes())


def read_glb_bytes(data: bytes):
    magic, version, length = struct.unpack_from("<III", data)
    assert magic == 0x46546C67 and version == 2 and length == len(data)
    offset, document, binary = 12, None, b""
    while offset < length:
        chunk_length, chunk_type = struct.unpack_from("<II", data, offset)
        chunk = data[offset + 8 : offset + 8 + chunk_length]
        if chunk_type == 0x4E4F534A:
            document = json.loads(chunk)
        elif chunk_type == 0x004E4942:
            binary = chunk
        offset += 8 + chunk_length
    return document, binary


def write_glb(document, binary: bytes) -> bytes:
    text = pad(json.dumps(document, separators=(",", ":"), ensure_ascii=False).encode(), b" ")
    binary = pad(binary, b"\0")
    chunks = struct.pack("<II", len(text), 0x4E4F534A) + text
    if binary:
        chunks += struct.pack("<II", len(binary), 0x004E4942) + binary
    return struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks


def shrink_glb(path: Path, primitives: int) -> bytes:
    """The model's first `primitives` primitives, each cut to one triangle of its real vertices, with their
    materials (textures dropped): a valid glTF 2.0 binary of a kilobyte or two."""
    document, binary = read_glb(path)
    views, accessors, materials, out = [], [], [], bytearray()

    def add_view(data: bytes, target):
        nonlocal out
        out += b"\0" * (-len(out) % 4)
        view = {"buffer": 0, "byteOffset": len(out), "byteLength": len(data)}
        if target is not None:
            view["target"] = target
        views.append(view)
        out += data
        return len(views) - 1

    def copy_accessor(index: int, is_position: bool) -> int:
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        element = COMPONENT_BYTES[accessor["componentType"]] * TYPE_COMPONENTS[accessor["type"]]
        stride = view.get("byteStride", element)
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        data = b"".join(binary[start + i * stride : start + i * stride + element] for i in range(3))
        copied = {"bufferView": add_view(data, view.get("target")), "componentType": accessor["componentType"],
                  "count": 3, "type": accessor["type"]}
        if is_position:
            points = [struct.unpack_from("<3f", data, i * 12) for i in range(3)]
            copied["min"] = [min(p[axis] for p in points) for axis in range(3)]
            copied["max"] = [max(p[axis] for p in points) for axis in range(3)]
        accessors.append(copied)
        return len(accessors) - 1

    shrunk = []
    for primitive in document["meshes"][0]["primitives"][:primitives]:
        attributes = {name: copy_accessor(index, name == "POSITION")
                      for name, index in primitive["attributes"].items() if not name.startswith("TEXCOORD")}
        indices = document["accessors"][primitive["indices"]]
        component = indices["componentType"]
        accessors.append({"bufferView": add_view(struct.pack(INDEX_FORMAT[component], 0, 1, 2), 34963),
                          "componentType": component, "count": 3, "type": "SCALAR"})
        material = {key: value for key, value in document["materials"][primitive["material"]].items()
                    if not key.endswith("Texture")}
        if "pbrMetallicRoughness" in material:
            material["pbrMetallicRoughness"] = {key: value for key, value in material["pbrMetallicRoughness"].items()
                                                if not key.endswith("Texture")}
        materials.append(material)
        shrunk.append({"attributes": attributes, "indices": len(accessors) - 1, "material": len(materials) - 1,
                       "mode": primitive.get("mode", 4)})
    node = {key: value for key, value in document["nodes"][0].items() if key != "children"}
    node["mesh"] = 0
    small = {"asset": document["asset"], "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [node],
             "meshes": [{"name": document["meshes"][0].get("name", "mesh"), "primitives": shrunk}],
             "materials": materials, "accessors": accessors, "bufferViews": views,
             "buffers": [{"byteLength": len(pad(bytes(out), b"\0"))}]}
    return write_glb(small, bytes(out))


def figure_config(figure: str):
    return json.loads((CATALOGUE / figure / "config.json").read_text(encoding="utf-8"))


def tiny_png(rgba=(0xF2, 0xC9, 0x4C, 0xFF), size=4) -> bytes:
    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\0" + bytes(rgba) * size for _ in range(size))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def nlohmann_indented(value) -> bytes:
    """What nlohmann's dump(2) writes: two-space indentation, UTF-8 as it is, no trailing newline."""
    return json.dumps(value, indent=2, ensure_ascii=False).encode()


def package(figure: str, model: bytes, thumbnail) -> bytes:
    """A .tessofigure as export_custom_figure_package writes it: manifest.json (deflated), model.glb
    (stored), thumbnail.png (deflated, when the figure has one), provenance.json (deflated), each dated
    1980-01-01 00:00."""
    config = figure_config(figure)
    digest = hashlib.sha256(model).hexdigest()
    manifest = {"package_schema_version": 1, "name": config["name"], "description": config["description"],
                "model": "model.glb", "thumbnail": "thumbnail.png" if thumbnail else None, "reference": None,
                "provenance": "provenance.json", "model_sha256": digest,
                "recommended_display_config": dict(sorted(config["display_config"].items()))}
    provenance = {"exported_at": "2026-07-06T12:00:00.001Z", "exported_by": "Lumora3D", "model_sha256": digest,
                  "schema_version": 1, "source_file_name": config["source_file"],
                  "verified_facts": ["glTF 2.0 structure checked", "model SHA-256 computed during export"]}
    entries = [("manifest.json", nlohmann_indented(manifest), zipfile.ZIP_DEFLATED),
               ("model.glb", model, zipfile.ZIP_STORED)]
    if thumbnail:
        entries.append(("thumbnail.png", thumbnail, zipfile.ZIP_DEFLATED))
    entries.append(("provenance.json", nlohmann_indented(provenance), zipfile.ZIP_DEFLATED))
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = method
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data, compresslevel=6 if method == zipfile.ZIP_DEFLATED else None)
    return buffer.getvalue()


def current_pet(figure: str):
    config = figure_config(figure)
    return {"id": figure, "name": config["name"], "rarity": config["rarity"],
            "modelPath": f"/models/{figure}/model.glb", "animations": config["animations"],
            "displayConfig": config["display_config"], "description": config["description"]}


def settings_record(mode: str, figures) -> dict:
    """The record buildSettingsRecord (ui/state/settingsRecord.ts) writes, with the defaults of
    ui/state/settingsDefaults.ts."""
    showcase = mode == "showcase"
    record = {
        "language": "zh", "scale": 0.17, "windowSize": 1.1, "singleWindowSize": 1.1, "showcaseWindowSize": 1.2,
        "modelOffsetY": 0, "stageOffsetX": 0, "stageOffsetY": 0.12, "stageOffsetMigrationVersion": 1,
        "position": "bottom-right", "soundEnabled": True, "backgroundMusicEnabled": False,
        "backgroundMusicTrackIndex": 0, "backgroundMusicTrackId": "bgm-01", "backgroundMusicVolume": 0.35,
        "backgroundMusicPlayMode": "sequential", "displayEffectEnabled": True, "displayEffectMode": "auto",
        "displayEffectIntensity": "standard", "currentPetId": figures[0], "currentPet": current_pet(figures[0]),
        "displayMode": mode, "showcasePetIds": figures if showcase else [],
        "showcaseFigureOffsets": {f: {"x": 0, "y": 0} for f in figures} if showcase else {},
        "showcaseFigureRotations": {f: 0.35 for f in figures} if showcase else {},
        "showcaseFigureScales": {f: 1 for f in figures} if showcase else {},
        "showcaseStageScale": 1.04, "showcaseStageScalesByLayout": {"hero-steps": 1.04, "single-row": 1, "tiered-rows": 1.04},
        "showcaseScaleSettingsVersion": 7, "showcaseLayoutId": "hero-steps", "baseId": "tiny-orbit-base-galaxy",
        "backdropId": "tiny-orbit-backdrop", "singleBaseId": "tiny-orbit-base-galaxy", "singleBackdropId": "tiny-orbit-backdrop",
        "showcaseBaseId": "tiny-orbit-base-galaxy", "showcaseBackdropId": "tiny-orbit-backdrop", "displayBaseEnabled": True,
        "themeId": "tiny-orbit", "savedPresets": [], "backgroundMode": "transparent", "backgroundColor": "#1c2433",
        "backgroundGradientFrom": "#27324a", "backgroundGradientTo": "#0d111a", "autoRotate": False,
        "autoRotatePreferenceSet": False, "materialStyle": "soft_matte",
        "originalMaterialSettings": {"envIntensity": 1, "ior": 1.5}, "originalMaterialSettingsVersion": 1,
        "displayToneByMaterial": {"original": {"brightness": 1.21, "saturation": 1.32, "contrast": 1.17, "highlightSoftness": 0.76}},
        "displayBrightness": 1.21, "displaySaturation": 1.32, "displayContrast": 1.17, "displayHighlightSoftness": 0.76,
        "displayToneSettingsVersion": 8, "viewResetNonce": 0,
    }
    if showcase:
        record["autoStart"] = True
    return record


def compact_sorted(value) -> bytes:
    """What save_app_settings and save_position store: compact, members in ascending byte order."""
    return json.dumps(value, separators=(",", ":"), sort_keys=True, ensure_ascii=False).encode()


def figure_record(figure: str, model: bytes, thumbnail: bool) -> bytes:
    """figure.json as CustomFigureRecord::to_json writes it through write_json_atomically (dump(2))."""
    config = figure_config(figure)
    record = {"schemaVersion": 1, "id": FIGURE_ID, "name": config["name"], "description": config["description"],
              "sourceFileName": config["source_file"], "bytes": len(model), "sha256": hashlib.sha256(model).hexdigest(),
              "importedAt": "2026-05-01T08:30:00.250Z", "updatedAt": "2026-05-02T10:00:00.000Z",
              "displayConfig": dict(sorted(config["display_config"].items())),
              "thumbnailFile": "thumbnail.png" if thumbnail else None}
    return nlohmann_indented(record)


def call_arguments():
    """Arguments as the documents send them to the commands (see the commands' readers)."""
    return {
        "import_package.json": {"packagePath": "/home/user/Downloads/星光信号员.tessofigure"},
        "window_position.json": {"x": -24, "y": 860},
        "save_settings.json": {"settings": {"language": "en", "autoStart": False, "scale": 0.17}},
        "thumbnail.json": {"id": FIGURE_ID, "data": list(tiny_png()[:24])},
        "open_dialog.json": {"title": "Import a figure", "multiple": False, "directory": False,
                             "defaultPath": "/home/user", "filters": [{"name": "glTF binary", "extensions": ["glb"]},
                                                                      {"name": "All files", "extensions": ["*"]}]},
        "download.json": {"petId": "tiny-orbit-star-signal", "onProgress": {"channelId": 3},
                          "expectedBytes": 425952, "version": "1"},
        "metadata.json": {"id": FIGURE_ID, "name": "Sea Otter", "description": "Floats on its back.",
                          "displayConfig": {"display_scale": 1.1, "material_finish": "soft_matte"}},
    }


# The humanoid bones every VRM avatar maps (VRM 0.x also the neck).
REQUIRED_BONES = ["hips", "spine", "neck", "head", "leftUpperLeg", "leftLowerLeg", "leftFoot", "rightUpperLeg",
                  "rightLowerLeg", "rightFoot", "leftUpperArm", "leftLowerArm", "leftHand", "rightUpperArm",
                  "rightLowerArm", "rightHand"]


def as_avatar(model: bytes, version: str) -> bytes:
    """`model` as a VRM avatar of `version` ("1.0" or "0.x"): its nodes taken in turn as the required
    humanoid bones, with the meta an avatar tool writes."""
    document, binary = read_glb_bytes(model)
    nodes = len(document["nodes"])
    if version == "1.0":
        name = "VRMC_vrm"
        extension = {"specVersion": "1.0",
                     "meta": {"name": "Seed Avatar", "authors": ["Lumora3D"], "licenseUrl": "https://vrm.dev/licenses/1.0/",
                              "avatarPermission": "onlyAuthor", "commercialUsage": "personalNonProfit"},
                     "humanoid": {"humanBones": {bone: {"node": i % nodes} for i, bone in enumerate(REQUIRED_BONES)}}}
    else:
        name = "VRM"
        extension = {"meta": {"title": "Seed Avatar", "author": "Lumora3D", "allowedUserName": "OnlyAuthor",
                              "licenseName": "CC_BY"},
                     "humanoid": {"humanBones": [{"bone": bone, "node": i % nodes}
                                                 for i, bone in enumerate(REQUIRED_BONES)]}}
    document["extensionsUsed"] = document.get("extensionsUsed", []) + [name]
    document.setdefault("extensions", {})[name] = extension
    return write_glb(document, binary)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=Path(__file__).resolve().parent / "seeds")
    out = parser.parse_args().out
    seeds = {}
    models = {figure: shrink_glb(MODELS / figure / "model.glb", primitives) for figure, primitives
              in zip(FIGURES, [2, 1, 3])}
    seeds["glb_check"] = {f"{figure}.glb": model for figure, model in models.items()}
    seeds["glb_check"]["vrm1-avatar.vrm"] = as_avatar(models[FIGURES[2]], "1.0")
    seeds["glb_check"]["vrm0-avatar.vrm"] = as_avatar(models[FIGURES[1]], "0.x")
    seeds["package_import"] = {
        "star-signal.tessofigure": package(FIGURES[0], models[FIGURES[0]], tiny_png()),
        "moon-napper.tessofigure": package(FIGURES[1], models[FIGURES[1]], None),
    }
    seeds["settings_record"] = {
        "single.json": compact_sorted(settings_record("single", [FIGURES[0]])),
        "showcase.json": compact_sorted(settings_record("showcase", FIGURES)),
        "position.json": compact_sorted({"x": 1520, "y": 860}),
        "position-negative.json": compact_sorted({"x": -1280, "y": 24}),
    }
    seeds["figure_record"] = {
        "with-thumbnail.json": figure_record(FIGURES[0], models[FIGURES[0]], True),
        "without-thumbnail.json": figure_record(FIGURES[1], models[FIGURES[1]], False),
    }
    seeds["arg_reader"] = {name: json.dumps(args, ensure_ascii=False).encode()
                           for name, args in call_arguments().items()}
    for target, files in seeds.items():
        folder = out / target
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        for name, data in files.items():
            (folder / name).write_bytes(data)
        print(f"{target}: {len(files)} seeds, {sum(map(len, files.values()))} bytes")


if __name__ == "__main__":
    main()
