"""Users' compressed models in the desktop program on a real X desktop (Xvfb, openbox, xcompmgr): Draco and
meshopt copies of a figure, copies with KTX2, WebP and AVIF textures, and a skinned Draco model with a clip,
each written by the registry's glTF tools, go through the import wizard (its file choice in the GTK file
chooser, its live preview, its save) and the display case draws them, judged from screenshots of its
window; the skinned one moves while its clip plays.
Usage: compressed_models_test.py <path of lumora3d> <path of node>"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from x_session import DESKTOP_COLOUR, Program, XSession, data_dir_of, new_home, wait_until

EXECUTABLE = None
NODE = None
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "model_fixtures.mjs")
SCREENSHOTS = os.environ.get("LUMORA_SCREENSHOT_DIR")
# The panel in Chinese and a display case that holds still: no turning, no effects, no music.
STORED_SETTINGS = {"language": "zh", "autoRotate": False, "autoRotatePreferenceSet": True,
                   "displayEffectEnabled": False, "backgroundMusicEnabled": False}
# Software rendering of a figure takes a while a picture.
PICTURE_WAIT = 60

session = None

# Presses the visible button whose text is TEXT inside the element found by SCOPE; false when there is none.
PRESS = """
  const scope = document.querySelector(SCOPE);
  const button = scope && [...scope.querySelectorAll("button")].find((b) => b.textContent.trim() === TEXT);
  if (!button || button.disabled) return false;
  button.click();
  return true;
"""
# Whether the element found by SCOPE shows TEXT.
SHOWS = "return (document.querySelector(SCOPE)?.textContent ?? '').includes(TEXT);"


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


def window_picture(geometry):
    """The display case's window from a screenshot of the screen: (width, height, rgb bytes)."""
    width, _, data = session.screenshot()
    rows = [data[((geometry["y"] + y) * width + geometry["x"]) * 3:((geometry["y"] + y) * width + geometry["x"]
                                                                     + geometry["width"]) * 3]
            for y in range(geometry["height"])]
    return geometry["width"], geometry["height"], b"".join(rows)


def drawn(picture):
    """Whether each pixel shows the figure rather than the desktop behind the window."""
    _, _, data = picture
    return [sum(abs(data[i + c] - DESKTOP_COLOUR[c]) for c in range(3)) > 60 for i in range(0, len(data), 3)]


def difference(a, b):
    """The share of the pixels drawn in either picture that are drawn in one only or clearly differ in colour."""
    either = differing = 0
    for index, (in_a, in_b) in enumerate(zip(drawn(a), drawn(b))):
        if not (in_a or in_b):
            continue
        either += 1
        colour = sum(abs(a[2][index * 3 + c] - b[2][index * 3 + c]) for c in range(3))
        differing += in_a != in_b or colour > 60
    return differing / either if either else 0


def top_centre(picture):
    """The mean column of the drawn pixels in the top quarter of the drawing."""
    width = picture[0]
    points = [(index % width, index // width) for index, is_drawn in enumerate(drawn(picture)) if is_drawn]
    top = min(y for _, y in points)
    bottom = max(y for _, y in points)
    upper = [x for x, y in points if y <= top + (bottom - top) / 4]
    return sum(upper) / len(upper)


class CompressedModelsTest(unittest.TestCase):
    def setUp(self):
        self.files = tempfile.mkdtemp(prefix="lumora-compressed-")
        self.addCleanup(shutil.rmtree, self.files, True)
        home = new_home()
        self.addCleanup(shutil.rmtree, home, True)
        os.makedirs(data_dir_of(home), exist_ok=True)
        with open(os.path.join(data_dir_of(home), "app_settings.json"), "w") as file:
            json.dump(STORED_SETTINGS, file)
        self.program = Program(session, EXECUTABLE, home=home)
        self.addCleanup(self.program.stop)
        self.program.wait_loaded("pet", "main")
        self.program.wait_display_case_placed()
        self.display = session.geometry(session.window("pet"))

    def press(self, scope, text):
        script = PRESS.replace("SCOPE", json.dumps(scope)).replace("TEXT", json.dumps(text))
        wait_until(lambda: self.program.evaluate("main", script), timeout=PICTURE_WAIT, what=f"the button {text}")

    def wait_shown(self, scope, text):
        script = SHOWS.replace("SCOPE", json.dumps(scope)).replace("TEXT", json.dumps(text))
        wait_until(lambda: self.program.evaluate("main", script), timeout=PICTURE_WAIT, what=f"the text {text}")

    def picture_when(self, unlike=None, settled=True):
        """The display case's window once it draws a figure (unlike `unlike`, when given) that holds still
        (unless not `settled`: a figure whose clip moves it)."""
        previous = None
        def accepted():
            nonlocal previous
            shot = window_picture(self.display)
            ready = sum(drawn(shot)) > 1500 and (unlike is None or difference(unlike, shot) > 0.25)
            alike = not settled or (previous is not None and difference(previous, shot) < 0.1)
            previous = shot if ready else None
            return shot if ready and alike else None
        return wait_until(accepted, timeout=PICTURE_WAIT, interval=0.5, what="the display case to draw the figure")

    def show(self, record_id, unlike, settled=True):
        self.press(f'article[data-custom-id="{record_id}"]', "显示")
        return self.picture_when(unlike, settled)

    def import_figure(self, kind):
        """Writes the fixture of `kind` and imports it through the wizard; the new figure's id."""
        source = os.path.join(self.files, f"{kind}.glb")
        subprocess.run([NODE, FIXTURES, kind, source], check=True, capture_output=True)
        self.press("nav", "自定义手办")
        self.press(".custom-figures__intro", "导入手办")
        self.press("[role=dialog]", "选择 GLB 文件")
        def closed(chooser):
            try:
                return wait_until(lambda: "IsViewable" not in session.run("xwininfo", "-id", chooser, check=False),
                                  timeout=10, what="the chooser to close")
            except AssertionError:
                return None
        session.choose_file(source, closed)
        self.wait_shown("[role=dialog]", "检查通过")
        self.press("[role=dialog]", "复制并预览")
        self.wait_shown("[role=dialog]", "预览已通过")
        self.press("[role=dialog]", "保存到自定义手办")
        self.wait_shown("[role=dialog]", "手办已保存")
        self.press("[role=dialog]", "完成")
        figures = self.program.invoke("main", "list_custom_figures")["result"]
        return next(figure["id"] for figure in figures if figure["name"] == kind)

    def keep_screenshot(self, name):
        if SCREENSHOTS:
            session.run("import", "-window", "root", os.path.join(SCREENSHOTS, f"compressed-{name}.png"))

    def test_compressed_models_import_through_the_panel_and_draw_in_the_display_case(self):
        default = self.picture_when()
        draco = self.show(self.import_figure("draco"), unlike=default)
        self.keep_screenshot("draco")

        # The skinned column sways with its clip: the top of its drawing moves from side to side.
        skinned_id = self.import_figure("skinned")
        skinned = self.show(skinned_id, unlike=draco, settled=False)
        first = top_centre(skinned)
        wait_until(lambda: abs(top_centre(window_picture(self.display)) - first) > 12, timeout=PICTURE_WAIT,
                   interval=0.3, what="the column's top to swing with its clip")
        self.keep_screenshot("skinned")

        # The Draco copy keeps the figure's PNG textures and the texture copies its geometry: drawn alike,
        # each has decoded what it changed (textures lost leave a third of the figure another colour). The
        # column is shown between two, so that each picture is the new figure's.
        for kind in ("ktx2", "webp", "avif", "meshopt"):
            with self.subTest(kind=kind):
                shot = self.show(self.import_figure(kind), unlike=skinned)
                self.keep_screenshot(kind)
                self.assertLess(difference(draco, shot), 0.2, f"the {kind} copy draws unlike the Draco copy")
                skinned = self.show(skinned_id, unlike=shot, settled=False)


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    NODE = sys.argv.pop(1)
    unittest.main(verbosity=2)
