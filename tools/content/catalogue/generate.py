"""Writes the catalogue from its data and the generated model files: the manifest, each figure's
configuration and its template, the starter theme-pack manifest, the English text tables of the
interface, the update manifest of the asset host, and the job list of the thumbnail renderer.
Sizes and digests are read from the model files, so run this after the models are generated.
Usage: generate.py [<repository root> [<output root>]] — the output root (default: the repository) lets a
test write everything elsewhere and compare it with what is committed."""

import hashlib
import json
import os
import re
import shutil
import sys

from figures import FIGURES, SERIES_DISPLAY, SERIES_RELEASE
from scenery import (BACKDROPS, BUILT_IN_BASES, MODEL_BASE_VERSION, MODEL_BASES, SERIES_LABEL,
                     SHOWCASE_MIXED_BASE_IDS, STARTER_PACK, THEMES)

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else ROOT
ASSETS = os.path.join(OUT, "assets")
HOST_TREE = os.path.join(ROOT, "tools", "asset-host", "tree")
OUT_HOST_TREE = os.path.join(OUT, "tools", "asset-host", "tree")


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        json.dump(value, file, ensure_ascii=False, indent=2)
        file.write("\n")


def file_facts(path):
    with open(path, "rb") as file:
        data = file.read()
    return len(data), hashlib.sha256(data).hexdigest()


def application_version():
    """The version of the program, as CMake's project() declares it; the one place it is written."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as file:
        found = re.search(r"^project\(\s*Lumora3D\s+VERSION\s+([0-9.]+)", file.read(), re.MULTILINE)
    if not found:
        sys.exit("generate.py: no project(Lumora3D VERSION ...) line in CMakeLists.txt")
    return found.group(1)


def figure_model_file(entry):
    if SERIES_RELEASE[entry["series"]][0] == "bundled":
        return os.path.join(ROOT, "resources", "models", entry["id"], "model.glb")
    return os.path.join(HOST_TREE, "static", "pets", entry["id"], "model.glb")


def base_model_file(base_id):
    return os.path.join(HOST_TREE, "static", "display-bases", base_id, "model.glb")


def display_config(entry):
    config = dict(SERIES_DISPLAY[entry["series"]])
    config.update(entry["display"])
    # horizontal_offset_x sits after display_scale in the record when a figure has one.
    order = ["display_scale", "horizontal_offset_x"] + [key for key in config if key not in ("display_scale",
                                                                                             "horizontal_offset_x")]
    return {key: config[key] for key in order if key in config}


def web_variant(entry):
    """The web build of a bundled figure, served beside the desktop one. Our desktop models already keep
    to the web budget, so the web build is the same file."""
    source = figure_model_file(entry)
    web_path = f"/static/pets/{entry['id']}/web/model.glb"
    target = os.path.join(OUT_HOST_TREE, web_path.lstrip("/"))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target)
    size, digest = file_facts(target)
    return {"format": "glb", "download_path": web_path, "asset_version": "2026.07.19.web.1", "bytes": size,
            "sha256": digest, "texture_max_size": 1024, "simplify_ratio": 0.6}


def figure_entry(entry):
    delivery, version, series_emoji = SERIES_RELEASE[entry["series"]]
    size, digest = file_facts(figure_model_file(entry))
    record = {
        "id": entry["id"], "name": entry["name"], "rarity": entry["rarity"], "description": entry["description"],
        "thumbnail_emoji": entry["emoji"] or series_emoji, "thumbnail_path": f"/models/{entry['id']}/thumbnail.png",
        "accent_color": entry["accent_color"], "model_path": f"/models/{entry['id']}/model.glb", "animations": {},
        "display_config": display_config(entry), "created_at": entry["created_at"], "delivery": delivery,
        "download_path": f"/static/pets/{entry['id']}/model.glb", "asset_version": version, "bytes": size,
        "sha256": digest,
    }
    if entry["id"] == "tesso1":
        record["asset_variants"] = {
            "canonical": {"format": "glb", "download_path": record["download_path"], "asset_version": version},
            "desktop": {"format": "glb", "download_path": record["download_path"], "asset_version": version},
            "mobile": {"format": "gltf", "entry_path": "/static/pets/tesso1/mobile/model.gltf",
                       "resource_root": "/static/pets/tesso1/mobile/", "generated_from": record["download_path"],
                       "asset_version": "2026.07.06.mobile.1"},
        }
    elif delivery == "bundled":
        record["asset_variants"] = {"web": web_variant(entry)}
    return record


def model_base_description(series, motif_zh):
    return f"{SERIES_LABEL[series]} 系列的{motif_zh}主题低矮圆形 GLB 底座。"


def base_entries():
    entries = [{"id": id, "name": name, "type": kind, "description": description, "swatch": swatch,
                "delivery": "bundled"} for id, kind, swatch, name, description, _, _ in BUILT_IN_BASES]
    for id, series, swatch, name, motif_zh, _, _, _, _ in MODEL_BASES:
        size, digest = file_facts(base_model_file(id))
        entries.append({"id": id, "name": name, "type": "model", "description": model_base_description(series, motif_zh),
                        "swatch": swatch, "model_path": f"/models/bases/{id}/model.glb", "delivery": "downloadable",
                        "download_path": f"/static/display-bases/{id}/model.glb", "asset_version": MODEL_BASE_VERSION,
                        "bytes": size, "sha256": digest})
    return entries


def accessory_entries(bases):
    by_id = {base["id"]: base for base in bases}
    accessories = []
    for id, series, swatch, name, _, _, _, image, description in MODEL_BASES:
        if image is None:
            continue
        base = by_id[id]
        accessories.append({"id": id, "series_id": series, "name": name, "description": description, "kind": "base",
                            "image_path": image, "swatch": swatch, "model_base_id": id,
                            "download_path": base["download_path"], "asset_version": base["asset_version"],
                            "bytes": base["bytes"], "sha256": base["sha256"]})
    return accessories


def series_ids(series):
    return [entry["id"] for entry in FIGURES if entry["series"] == series]


def manifest():
    bases = base_entries()
    return {
        "version": 1,
        "starterPack": STARTER_PACK,
        "figures": [figure_entry(entry) for entry in FIGURES],
        "bases": bases,
        "backdrops": BACKDROPS,
        "themes": [{"id": id, "name": name, "description": description, "figures": series_ids(series), "base": base,
                    "backdrop": backdrop} for id, name, _, series, base, backdrop, description, _ in THEMES],
        "showcaseMixedBaseIds": SHOWCASE_MIXED_BASE_IDS,
        "accessories": accessory_entries(bases),
    }


def figure_config(record, series):
    config = {"id": record["id"], "name": record["name"], "rarity": record["rarity"],
              "description": record["description"], "scale_default": 1, "scale_range": [0.3, 3], "animations": {},
              "display_config": record["display_config"], "sounds": {}, "author": "Lumora3D Original Series",
              "source_file": f"{record['id']}.glb", "created_at": record["created_at"]}
    if series in ("abyssalReverie", "cityMuse"):
        config["thumbnail_path"] = record["thumbnail_path"]
    return config


TEMPLATE = {
    "id": "pet-xxx", "name": "Pet Name", "rarity": "N", "description": "Short description", "scale_default": 1,
    "scale_range": [0.3, 3], "animations": {"idle": "Idle", "react": "Dance"},
    "display_config": {"display_scale": 1, "vertical_offset": 0, "base_radius": 1, "default_rotation_y": 0,
                       "material_warmth": 0, "material_saturation": 0.02, "material_brightness": 0.13,
                       "material_roughness": 0.92, "material_metalness": 0, "material_env_intensity": 0.28,
                       "material_finish": "soft_matte"},
    "sounds": {role: f"sounds/{role}.ogg" for role in ("greeting", "happy", "sleepy", "react")},
    "author": "Generated with the Lumora3D figure template (tools/content/catalogue)",
    "source_file": "pet-xxx.glb", "created_at": "2026-04-12",
}


def starter_pack_manifest():
    return {"schema_version": 1, "id": "starter-pack", "name": "Starter Pack", "version": "1.0.0", "pack_type": "base",
            "description": "Free offline TESSO figure preview bundled with TESSO Desktop Display and used as the "
                           "default starter pool.",
            "author": "TESSO Team", "figures": series_ids("tesso"), "bases": [base[0] for base in BUILT_IN_BASES],
            "backdrops": [backdrop["id"] for backdrop in BACKDROPS], "themes": ["mini-gallery"]}


def typescript_table(name, comment, rows):
    lines = [f"/** {comment} */", f"export const {name}: Readonly<Record<string, LocalizedText>> = {{"]
    for id, text, description in rows:
        lines.append(f"  {json.dumps(id)}: {{ name: {json.dumps(text, ensure_ascii=False)}, "
                     f"description: {json.dumps(description, ensure_ascii=False)} }},")
    lines.append("};")
    return "\n".join(lines)


def english_text_module():
    accessory_rows = [(id, english, f"A low round GLB base with a {motif_en} motif from the {SERIES_LABEL[series]} series.")
                      for id, series, _, _, _, english, motif_en, _, _ in MODEL_BASES if english]
    tables = [
        typescript_table("englishFigureText", "Figure id -> English name and description.",
                         [(entry["id"], entry["name_en"], entry["description_en"]) for entry in FIGURES]),
        typescript_table("englishAccessoryBaseText", "Series model base id -> English name and description.",
                         accessory_rows),
        typescript_table("englishThemeText", "Theme id -> English name and description.",
                         [(id, english, description) for id, _, english, _, _, _, _, description in THEMES]),
        typescript_table("englishBuiltInBaseText", "Built-in base id -> English name and description.",
                         [(id, english, description) for id, _, _, _, _, english, description in BUILT_IN_BASES]),
    ]
    header = ("// Generated by tools/content/catalogue/generate from the catalogue's data; edit the data there.\n"
              "// The English texts of the catalogue, used when the interface language is English (the Chinese\n"
              "// texts are the catalogue's own).\n\n"
              "export interface LocalizedText {\n  name: string;\n  description: string;\n}\n")
    return header + "\n" + "\n\n".join(tables) + "\n"


def update_manifest():
    version = application_version()
    installer = f"Lumora3D-Setup-{version}.exe"
    return {
        "version": version, "releaseDate": "2026-07-24",
        "downloadUrl": f"https://assets.lumora3d.example/releases/windows/{installer}",
        "installerFileName": installer, "sizeBytes": 96468992,
        "notes": {"zh": ["城市缪斯系列六位新角色上线。", "展柜在高分屏上的缩放更准确。"],
                  "en": ["Six new figures in the City Muse series.", "More accurate display-case scaling on high-DPI screens."]},
    }


def thumbnail_jobs(content_manifest):
    jobs = [{"glb": figure_model_file(entry), "out": os.path.join(ASSETS, "models", entry["id"], "thumbnail.png"),
             "kind": "figure"} for entry in FIGURES]
    jobs += [{"glb": base_model_file(accessory["model_base_id"]),
              "out": os.path.join(ASSETS, accessory["image_path"].lstrip("/")), "kind": "base"}
             for accessory in content_manifest["accessories"]]
    return jobs


def main():
    content = manifest()
    write_json(os.path.join(ASSETS, "models", "manifest.json"), content)
    series_of = {entry["id"]: entry["series"] for entry in FIGURES}
    for record in content["figures"]:
        write_json(os.path.join(ASSETS, "models", record["id"], "config.json"),
                   figure_config(record, series_of[record["id"]]))
    write_json(os.path.join(ASSETS, "models", "_template", "config.json"), TEMPLATE)
    write_json(os.path.join(ASSETS, "theme-packs", "starter-pack", "manifest.json"), starter_pack_manifest())
    write_json(os.path.join(OUT_HOST_TREE, "releases", "latest.json"), update_manifest())
    text_module = os.path.join(OUT, "ui", "catalogue", "englishCatalogueText.ts")
    os.makedirs(os.path.dirname(text_module), exist_ok=True)
    with open(text_module, "w", encoding="utf-8", newline="\n") as file:
        file.write(english_text_module())
    jobs = thumbnail_jobs(content)
    # The renderer reads paths relative to the job file's folder.
    jobs_folder = os.path.join("tools", "content", "catalogue", "out")
    write_json(os.path.join(OUT, jobs_folder, "thumbnail-jobs.json"),
               [{**job, "glb": os.path.relpath(job["glb"], os.path.join(ROOT, jobs_folder)),
                 "out": os.path.relpath(job["out"], os.path.join(OUT, jobs_folder))} for job in jobs])


if __name__ == "__main__":
    main()
