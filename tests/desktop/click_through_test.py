"""Click-through on a real X desktop (Xvfb, openbox, xcompmgr): a plain window beneath the display case
records the presses that reach it (xev). With the setting on, a press on a bare corner of the display
case reaches that window and a press on the figure starts the interaction; with it off, the corner press
is the display case's. Usage: click_through_test.py <path of lumora3d>"""

import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

from x_session import Program, XSession, new_home, wait_until

EXECUTABLE = None
session = None
SCREENSHOTS = os.environ.get("LUMORA_SCREENSHOT_DIR")

# The display case alone on the stage: no rotation or effects to move its outline, the stage offsets
# counted as migrated so the page saves nothing of its own.
STILL = {"autoRotate": False, "autoRotatePreferenceSet": True, "displayEffectEnabled": False,
         "stageOffsetMigrationVersion": 1}

# Counts the page's presses, and remembers whether the interaction started.
LISTEN = """
  window.__presses = 0;
  window.__interacted = false;
  window.addEventListener("mousedown", () => { window.__presses += 1; }, true);
  window.__lumoraTest.settings.subscribe((state) => { if (state.isInteracting) window.__interacted = true; });
  return true;
"""


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class ClickRecorder:
    """A plain X window (xev) at `geometry` that prints every press reaching it."""

    def __init__(self, geometry):
        self.process = subprocess.Popen(["xev", "-geometry", geometry, "-name", "Click recorder", "-event", "button"],
                                        env=session.env, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.presses = []
        threading.Thread(target=self._read, daemon=True).start()
        self.window = wait_until(lambda: (session.run("xdotool", "search", "--name", "^Click recorder$",
                                                      check=False).split() or [None])[0], what="the recorder")

    def _read(self):
        pending = False
        for line in self.process.stdout:
            if line.startswith("ButtonPress"):
                pending = True
            elif pending and "root:(" in line:
                x, y = re.search(r"root:\((-?\d+),(-?\d+)\)", line).groups()
                self.presses.append((int(x), int(y)))
                pending = False

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=5)
        self.process.stdout.close()


class ClickThroughTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        # Beneath everything the program opens: the bottom right of the screen, where the display case goes.
        self.recorder = ClickRecorder("700x560+900+340")
        self.addCleanup(self.recorder.close)

    def start(self, click_through):
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        placed = program.wait_display_case_placed()
        # Only the display case over the recorder.
        program.framework("main", "window.hide")
        stored = program.invoke("pet", "load_app_settings")["result"] or {}
        program.invoke("pet", "save_app_settings", {"settings": {**stored, **STILL, "displayClickThrough": click_through}})
        wait_until(lambda: program.evaluate("pet", f"""
            const state = window.__lumoraTest.settings.getState();
            return state.displayClickThrough === {str(click_through).lower()} && state.autoRotate === false;"""),
                   what="the display case to take the setting")
        wait_until(lambda: program.evaluate("pet", 'return performance.getEntriesByName("lumora-first-figure").length'),
                   timeout=60, what="the first figure to be drawn")
        program.evaluate("pet", LISTEN)
        return program, placed

    def settled_region(self, program):
        """The input region the display case's window took, once it has stayed the same for a second."""
        read = """const { applied } = window.__lumoraTest.inputRegion.getState();
                  return applied !== null && applied.length > 0 ? applied : null;"""
        seen = {"region": None, "since": 0.0}

        def settled():
            region = program.evaluate("pet", read)
            if region != seen["region"]:
                seen.update(region=region, since=time.monotonic())
            return region if region and time.monotonic() - seen["since"] >= 1 else None
        return wait_until(settled, timeout=30, what="the window to keep one input region")

    def press(self, x, y):
        session.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def test_with_click_through_on_the_bare_corner_lets_the_press_through_and_the_figure_takes_it(self):
        program, pet = self.start(click_through=True)
        region = self.settled_region(program)
        if SCREENSHOTS:
            session.run("import", "-window", "root", os.path.join(SCREENSHOTS, "click-through.png"))

        corner = (pet["x"] + pet["width"] - 6, pet["y"] + 6)
        self.press(*corner)
        wait_until(lambda: corner in self.recorder.presses, what=f"the press at {corner} to reach the window beneath")
        self.assertEqual(program.evaluate("pet", "return window.__presses"), 0)

        # The middle of the region's widest rectangle lies on the figure.
        widest = max(region, key=lambda r: r["width"] * r["height"])
        figure = (pet["x"] + int(widest["x"] + widest["width"] / 2), pet["y"] + int(widest["y"] + widest["height"] / 2))
        self.press(*figure)
        wait_until(lambda: program.evaluate("pet", "return window.__interacted"), what="the interaction to start")
        self.assertNotIn(figure, self.recorder.presses)

    def test_with_click_through_off_the_display_case_takes_the_corner_press(self):
        program, pet = self.start(click_through=False)
        corner = (pet["x"] + pet["width"] - 6, pet["y"] + 6)
        self.press(*corner)
        wait_until(lambda: program.evaluate("pet", "return window.__presses") == 1, what="the page to take the press")
        self.assertEqual(self.recorder.presses, [])
        self.assertIsNone(program.evaluate("pet", "return window.__lumoraTest.inputRegion.getState().applied"))


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
