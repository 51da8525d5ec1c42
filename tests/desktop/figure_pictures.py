"""A user's figures in the desktop program on a real X desktop, for the tests that import them: the import
wizard driven through the panel in Chinese (its file choice in the GTK file chooser), and pictures of the
display case's window taken from screenshots, judged by which pixels show a figure."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from x_session import DESKTOP_COLOUR, Program, XSession, data_dir_of, new_home, wait_until

# Software rendering of a figure takes a while a picture.
PICTURE_WAIT = 60
SCREENSHOTS = os.environ.get("LUMORA_SCREENSHOT_DIR")
# The panel in Chinese and a display case that holds still: no turning, no effects, no music.
STILL_DISPLAY_SETTINGS = {"language": "zh", "autoRotate": False, "autoRotatePreferenceSet": True,
                          "displayEffectEnabled": False, "backgroundMusicEnabled": False}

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


def window_picture(session, geometry):
    """The display case's window as the screen shows it: (width, height, rgb bytes)."""
    return session.region(geometry["x"], geometry["y"], geometry["width"], geometry["height"])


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


class PanelDriver:
    """The panel of `program` on `session`, and the display case's window (`display`, its geometry)."""

    def __init__(self, session, program, display):
        self.session, self.program, self.display = session, program, display

    def press(self, scope, text):
        script = PRESS.replace("SCOPE", json.dumps(scope)).replace("TEXT", json.dumps(text))
        wait_until(lambda: self.program.evaluate("main", script), timeout=PICTURE_WAIT, what=f"the button {text}")

    def wait_shown(self, scope, text):
        script = SHOWS.replace("SCOPE", json.dumps(scope)).replace("TEXT", json.dumps(text))
        wait_until(lambda: self.program.evaluate("main", script), timeout=PICTURE_WAIT, what=f"the text {text}")

    def picture(self):
        return window_picture(self.session, self.display)

    def picture_when(self, unlike=None, settled=True):
        """The display case's window once it draws a figure (unlike `unlike`, when given) that holds still
        (unless not `settled`: a figure whose clip moves it)."""
        previous = None
        def accepted():
            nonlocal previous
            shot = self.picture()
            ready = sum(drawn(shot)) > 1500 and (unlike is None or difference(unlike, shot) > 0.25)
            alike = not settled or (previous is not None and difference(previous, shot) < 0.1)
            previous = shot if ready else None
            return shot if ready and alike else None
        return wait_until(accepted, timeout=PICTURE_WAIT, interval=0.5, what="the display case to draw the figure")

    def show(self, record_id, unlike, settled=True):
        self.press(f'article[data-custom-id="{record_id}"]', "显示")
        return self.picture_when(unlike, settled)

    def import_figure(self, source, name, choose_label="选择 GLB 或 VRM 文件", verdict="检查通过"):
        """Imports the file at `source` through the wizard, once the check gives `verdict`; the id of the new
        figure called `name`."""
        self.press("nav", "自定义手办")
        self.press(".custom-figures__intro", "导入手办")
        self.press("[role=dialog]", choose_label)
        def closed(chooser):
            try:
                return wait_until(lambda: "IsViewable" not in self.session.run("xwininfo", "-id", chooser, check=False),
                                  timeout=10, what="the chooser to close")
            except AssertionError:
                return None
        self.session.choose_file(source, closed)
        self.wait_shown("[role=dialog]", verdict)
        self.press("[role=dialog]", "复制并预览")
        self.wait_shown("[role=dialog]", "预览已通过")
        self.press("[role=dialog]", "保存到自定义手办")
        self.wait_shown("[role=dialog]", "手办已保存")
        self.press("[role=dialog]", "完成")
        figures = self.program.invoke("main", "list_custom_figures")["result"]
        return next(figure["id"] for figure in figures if figure["name"] == name)

    def keep_screenshot(self, name):
        if SCREENSHOTS:
            self.session.run("import", "-window", "root", os.path.join(SCREENSHOTS, f"{name}.png"))


class ImportedFiguresTest(unittest.TestCase):
    """Tests of users' figures: each starts the program (`executable`) on the class's X session with a still
    display case, with a folder `files` for the files it writes and the panel driven through `panel`."""

    executable = None
    node = None

    @classmethod
    def setUpClass(cls):
        cls.session = XSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.files = tempfile.mkdtemp(prefix="lumora-figures-")
        self.addCleanup(shutil.rmtree, self.files, True)
        home = new_home()
        self.addCleanup(shutil.rmtree, home, True)
        os.makedirs(data_dir_of(home), exist_ok=True)
        with open(os.path.join(data_dir_of(home), "app_settings.json"), "w") as file:
            json.dump(STILL_DISPLAY_SETTINGS, file)
        self.program = Program(self.session, self.executable, home=home)
        self.addCleanup(self.program.stop)
        self.program.wait_loaded("pet", "main")
        self.program.wait_display_case_placed()
        self.window = self.session.window("pet")
        self.panel = PanelDriver(self.session, self.program, self.session.geometry(self.window))

    def write_fixture(self, script, kind, file_name):
        """Writes the fixture of `kind` with the fixture script `script` into `files`; its path."""
        path = os.path.join(self.files, file_name)
        subprocess.run([self.node, script, kind, path], check=True, capture_output=True)
        return path


def run_tests():
    """Runs the calling module's tests: usage <module> <path of lumora3d> <path of node>."""
    import sys
    ImportedFiguresTest.executable = os.path.abspath(sys.argv.pop(1))
    ImportedFiguresTest.node = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
