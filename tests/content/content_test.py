"""The catalogue and its files agree: every downloadable model is served by the local asset host with
exactly its listed size and digest, every bundled model is found by the core, every picture decodes,
every model passes the Khronos glTF-Validator, every track is an MP3 of at least 40 seconds, and the
catalogue generator reproduces what is committed.
Usage: content_test.py <build bin directory>   (holds lumora3d-cmd and the program's resources)"""

import glob
import hashlib
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HOST = "assets.lumora3d.example"
BIN = None

with open(os.path.join(ASSETS, "models", "manifest.json"), encoding="utf-8") as manifest_file:
    MANIFEST = json.load(manifest_file)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def decode_picture(path):
    """Decodes a picture with ffmpeg: (width, height, pixel format, RGBA bytes); fails unless it decodes whole."""
    probe = json.loads(subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=width,height,pix_fmt",
                                       "-of", "json", path], capture_output=True, text=True, check=True).stdout)
    stream = probe["streams"][0]
    rgba = subprocess.run(["ffmpeg", "-v", "error", "-xerror", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgba", "-"],
                          capture_output=True, check=True).stdout
    if len(rgba) != stream["width"] * stream["height"] * 4:
        raise ValueError("the picture does not decode whole")
    return stream["width"], stream["height"], stream["pix_fmt"], rgba


class LocalAssetHost:
    """tools/asset-host on a free port with its own state, serving the committed tree."""

    def __init__(self):
        self.state = tempfile.mkdtemp(prefix="lumora-content-host-")
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.env = dict(os.environ, LUMORA_ASSET_HOST_STATE=self.state, LUMORA_ASSET_HOST_PORT=str(self.port))
        subprocess.run([os.path.join(ROOT, "tools", "asset-host", "start")], env=self.env, check=True,
                       capture_output=True)

    def fetch(self, path):
        return subprocess.run(["curl", "--silent", "--show-error", "--fail", "--cacert",
                               os.path.join(self.state, "ca.pem"), "--resolve", f"{HOST}:{self.port}:127.0.0.1",
                               f"https://{HOST}:{self.port}{path}"], capture_output=True, check=True).stdout

    def stop(self):
        subprocess.run([os.path.join(ROOT, "tools", "asset-host", "stop")], env=self.env, capture_output=True)
        shutil.rmtree(self.state, ignore_errors=True)


def downloadable_files():
    """(what, download path, listed bytes, listed digest) of everything the asset host must serve."""
    files = []
    for figure in MANIFEST["figures"]:
        if figure["delivery"] == "downloadable":
            files.append((figure["id"], figure["download_path"], figure["bytes"], figure["sha256"]))
        web = figure.get("asset_variants", {}).get("web")
        if web:
            files.append((figure["id"] + " (web)", web["download_path"], web["bytes"], web["sha256"]))
    for base in MANIFEST["bases"]:
        if base["delivery"] == "downloadable":
            files.append((base["id"], base["download_path"], base["bytes"], base["sha256"]))
    return files


def figure_model_path(figure):
    if figure["delivery"] == "bundled":
        return os.path.join(ROOT, "resources", "models", figure["id"], "model.glb")
    return os.path.join(ROOT, "tools", "asset-host", "tree", figure["download_path"].lstrip("/"))


def base_model_paths():
    return [os.path.join(ROOT, "tools", "asset-host", "tree", base["download_path"].lstrip("/"))
            for base in MANIFEST["bases"] if base["delivery"] == "downloadable"]


class CatalogueAgreesWithFilesTest(unittest.TestCase):
    def test_the_asset_host_serves_every_downloadable_model_as_listed(self):
        host = LocalAssetHost()
        self.addCleanup(host.stop)
        for what, path, size, listed in downloadable_files():
            with self.subTest(what):
                served = host.fetch(path)
                self.assertEqual((len(served), digest(served)), (size, listed))
        self.assertIn(b'"version": "0.1.5"', host.fetch("/releases/latest.json"))

    def test_the_core_finds_every_bundled_model_as_listed(self):
        env = dict(os.environ, LUMORA_RESOURCE_DIR=BIN)
        for figure in MANIFEST["figures"]:
            result = subprocess.run([os.path.join(BIN, "lumora3d-cmd"), "get_bundled_model_path",
                                     json.dumps({"petId": figure["id"]})], env=env, capture_output=True, text=True)
            with self.subTest(figure["id"]):
                path = json.loads(result.stdout) if result.returncode == 0 else None
                if figure["delivery"] != "bundled":
                    self.assertIsNone(path)
                    continue
                with open(path, "rb") as model:
                    data = model.read()
                self.assertEqual((len(data), digest(data)), (figure["bytes"], figure["sha256"]))

    def test_accessories_carry_the_download_facts_of_their_bases(self):
        bases = {base["id"]: base for base in MANIFEST["bases"]}
        for accessory in MANIFEST["accessories"]:
            base = bases[accessory["model_base_id"]]
            with self.subTest(accessory["id"]):
                self.assertEqual([accessory[k] for k in ("download_path", "asset_version", "bytes", "sha256", "name")],
                                 [base[k] for k in ("download_path", "asset_version", "bytes", "sha256", "name")])

    def test_every_thumbnail_its_copies_and_every_accessory_image_is_a_whole_transparent_picture(self):
        thumbnails = [f["thumbnail_path"] for f in MANIFEST["figures"]]
        pictures = [(path, 512) for path in thumbnails + [a["image_path"] for a in MANIFEST["accessories"]]]
        # The copies are named by their width: thumbnail-128.png.
        pictures += [(os.path.relpath(copy, ASSETS), int(copy.rsplit("-", 1)[1].removesuffix(".png")))
                     for copy in glob.glob(os.path.join(ASSETS, "models", "*", "thumbnail-*.png"))]
        for picture, size in pictures:
            with self.subTest(picture):
                width, height, pixel_format, rgba = decode_picture(os.path.join(ASSETS, picture.lstrip("/")))
                self.assertEqual((width, height, pixel_format), (size, size, "rgba"))
                alpha = rgba[3::4]
                self.assertEqual(alpha[0], 0, "the corner is not transparent")
                self.assertGreater(alpha.count(255), len(alpha) // 10, "too little is drawn")

    def test_every_model_passes_the_gltf_validator_within_the_triangle_budget(self):
        figures = [figure_model_path(figure) for figure in MANIFEST["figures"]]
        report = json.loads(subprocess.run(["node", os.path.join(ROOT, "tests", "content", "check_models.mjs"),
                                            *figures, *base_model_paths()], capture_output=True, text=True,
                                           check=True).stdout)
        for path, result in report.items():
            with self.subTest(os.path.relpath(path, ROOT)):
                self.assertEqual(result["errors"], 0)
                if path in figures:  # six figures share a showcase drawn in software
                    self.assertTrue(4500 <= result["triangles"] <= 21000, f"{result['triangles']} triangles")

    def test_every_track_is_an_mp3_of_at_least_40_seconds(self):
        for number in range(1, 11):
            track = os.path.join(ROOT, "resources", "audio", "bgm_candidates", f"bgm-track-{number:02}.mp3")
            with self.subTest(track=number):
                probe = json.loads(subprocess.run(
                    ["ffprobe", "-v", "error", "-show_entries", "format=format_name,duration:stream=codec_name",
                     "-of", "json", track], capture_output=True, text=True, check=True).stdout)
                self.assertEqual(probe["format"]["format_name"], "mp3")
                self.assertEqual(probe["streams"][0]["codec_name"], "mp3")
                self.assertGreaterEqual(float(probe["format"]["duration"]), 40)

    def test_every_tutorial_illustration_is_a_960_by_420_svg(self):
        for name in ("reference-brief", "reference-views", "external-handoff", "glb-checklist", "import-flow",
                     "tune-preview", "troubleshoot-validation", "troubleshoot-display"):
            with self.subTest(name):
                svg = ElementTree.parse(os.path.join(ASSETS, "tutorials", name + ".svg")).getroot()
                self.assertEqual(svg.get("viewBox"), "0 0 960 420")

    def test_the_core_reads_the_starter_pack_manifest(self):
        data = tempfile.mkdtemp(prefix="lumora-content-data-")
        self.addCleanup(shutil.rmtree, data, True)
        shutil.copytree(os.path.join(ASSETS, "theme-packs", "starter-pack"), os.path.join(data, "theme-packs", "starter"))
        listed = subprocess.run([os.path.join(BIN, "lumora3d-cmd"), "list_installed_theme_packs", "{}"],
                                env=dict(os.environ, LUMORA_APP_DATA_DIR=data), capture_output=True, text=True,
                                check=True).stdout
        pack = json.loads(listed)[0]
        self.assertEqual((pack["id"], pack["name"], pack["version"]), ("starter-pack", "Starter Pack", "1.0.0"))

    def assert_reproduced(self, out, committed_root):
        """Every file under `out` is byte for byte the one at the same place under `committed_root`."""
        for folder, _, names in os.walk(out):
            for name in names:
                produced = os.path.join(folder, name)
                committed = os.path.join(committed_root, os.path.relpath(produced, out))
                with self.subTest(os.path.relpath(produced, out)), open(produced, "rb") as a, open(committed, "rb") as b:
                    self.assertEqual(a.read(), b.read())

    def test_the_catalogue_generator_reproduces_the_committed_files(self):
        out = tempfile.mkdtemp(prefix="lumora-catalogue-")
        self.addCleanup(shutil.rmtree, out, True)
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "content", "catalogue", "generate.py"), ROOT, out],
                       check=True)
        self.assert_reproduced(out, ROOT)

    def test_the_thumbnail_copies_are_made_from_the_committed_thumbnails(self):
        out = tempfile.mkdtemp(prefix="lumora-thumbnail-copies-")
        self.addCleanup(shutil.rmtree, out, True)
        subprocess.run([os.path.join(ROOT, "tools", "content", "thumbnails", "variants"), out], check=True,
                       stdout=subprocess.DEVNULL)
        self.assert_reproduced(out, os.path.join(ASSETS, "models"))


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
