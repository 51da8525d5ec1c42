"""Click-through on a real X desktop (Xvfb, openbox, xcompmgr): a plain window beneath the display case
records the presses that reach it (xev). With the setting on, a press on a bare corner of the display
case reaches that window and a press on the figure starts the interaction; switched off, the corner
press is the display case's again. Usage: click_through_test.py <path of lumora3d>"""

import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

from x_session import Program, XSession, new_home, pixel, wait_until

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

    def start(self):
        """The program with click-through on and only the display case over the recorder, its figure drawn."""
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        placed = program.wait_display_case_placed()
        program.framework("main", "window.hide")
        stored = program.invoke("pet", "load_app_settings")["result"] or {}
        program.invoke("pet", "save_app_settings", {"settings": {**stored, **STILL, "displayClickThrough": True}})
        wait_until(lambda: program.evaluate("pet", """
            const state = window.__lumoraTest.settings.getState();
            return state.displayClickThrough && state.autoRotate === false;"""),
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

    def figure_point(self, pet):
        """A point of the screen where the display case shows its figure: of the pixels in its window that
        are not the white of the window beneath, the one nearest their middle."""
        shot = session.screenshot()
        drawn = [(x, y) for y in range(pet["y"], pet["y"] + pet["height"]) for x in range(pet["x"], pet["x"] + pet["width"])
                 if sum(255 - c for c in pixel(shot, x, y)) > 90]
        self.assertGreater(len(drawn), 1000, "the figure is drawn over the window beneath")
        mx, my = sum(x for x, _ in drawn) / len(drawn), sum(y for _, y in drawn) / len(drawn)
        return min(drawn, key=lambda p: (p[0] - mx) ** 2 + (p[1] - my) ** 2)

    def test_presses_on_the_bare_parts_reach_the_window_beneath_while_click_through_is_on(self):
        program, pet = self.start()
        self.settled_region(program)
        if SCREENSHOTS:
            session.run("import", "-window", "root", os.path.join(SCREENSHOTS, "click-through.png"))

        corner = (pet["x"] + pet["width"] - 6, pet["y"] + 6)
        self.press(*corner)
        wait_until(lambda: corner in self.recorder.presses, what=f"the press at {corner} to reach the window beneath")
        self.assertEqual(program.evaluate("pet", "return window.__presses"), 0)

        figure = self.figure_point(pet)
        self.press(*figure)
        wait_until(lambda: program.evaluate("pet", "return window.__interacted"), what="the interaction to start")
        self.assertNotIn(figure, self.recorder.presses)

        # Switched off, the display case takes the whole of the mouse again.
        change = "window.__lumoraTest.settings.getState().toggleDisplayClickThrough(); return true;"
        program.evaluate("pet", change)
        wait_until(lambda: program.evaluate("pet", "return window.__lumoraTest.inputRegion.getState().applied === null"),
                   what="the window to take the whole mouse")
        presses = program.evaluate("pet", "return window.__presses")
        self.press(*corner)
        wait_until(lambda: program.evaluate("pet", "return window.__presses") == presses + 1,
                   what="the display case to take the corner press")
        self.assertEqual(self.recorder.presses.count(corner), 1)


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
