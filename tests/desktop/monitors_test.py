"""The display case and the desktop's monitors on a real X desktop (Xvfb, openbox, xcompmgr): the shell
names the monitors as the desktop does and tells the documents when they change; when the monitor under
the case shrinks away from it (the right half of a 2560 x 900 screen unplugged, as GDK 3 sees it on
Xvfb: its one output "screen" given a 1280 x 900 mode) the case is fully inside what remains (the time it
took is printed), and it goes back to where it was once the monitor is whole again, without that push
being kept as where it was left. Usage: monitors_test.py <path of lumora3d>"""

import json
import os
import shutil
import sys
import time
import unittest

from x_session import Program, XSession, new_home, wait_until

EXECUTABLE = None
session = None
WIDTH, HALF, HEIGHT = 2560, 1280, 900
# Counts the shell's monitors-changed events as the document hears them.
COUNT_CHANGES = """
  window.__monitorChanges = 0;
  const deliver = window.__lumoraDeliver;
  window.__lumoraDeliver = (message) => {
    if (message && message.kind === "event" && message.event === "monitors-changed") window.__monitorChanges += 1;
    deliver(message);
  };
  return true;
"""


def setUpModule():
    global session
    session = XSession(width=WIDTH, height=HEIGHT)


def tearDownModule():
    session.close()


class MonitorsTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.addCleanup(session.resize_monitor, WIDTH, HEIGHT)

    def places(self, program):
        with open(os.path.join(program.data_dir, "monitor_places.json")) as file:
            return json.load(file)

    def test_the_case_leaves_a_shrinking_monitor_at_once_and_comes_back_when_it_is_whole(self):
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        placed = program.wait_display_case_placed()
        # The first start's place, the bottom-right corner, is on the right half of the screen.
        self.assertGreater(placed["x"], HALF)
        monitors = program.framework("pet", "monitor.available")["result"]
        self.assertEqual([(m["name"], m["size"]["width"]) for m in monitors], [("screen", WIDTH)])
        home = wait_until(lambda: os.path.exists(os.path.join(program.data_dir, "monitor_places.json"))
                          and self.places(program), what="the case's place on its monitor")
        self.assertEqual(home, {"home": "screen", "places": {"screen": {"x": placed["x"], "y": placed["y"]}}})
        program.evaluate("pet", COUNT_CHANGES)
        pet = session.window("pet")

        session.resize_monitor(HALF, HEIGHT)
        unplugged = time.monotonic()
        inside = wait_until(lambda: (lambda g: g if g["x"] >= 0 and g["x"] + g["width"] <= HALF and
                                     g["y"] + g["height"] <= HEIGHT else None)(session.geometry(pet)),
                            timeout=5, interval=0.01, what="the case inside the remaining half")
        seconds = time.monotonic() - unplugged
        print(f"the case was inside the remaining monitor {seconds:.3f} s after it shrank", file=sys.stderr)
        self.assertEqual((inside["width"], inside["height"]), (placed["width"], placed["height"]))
        self.assertGreaterEqual(program.evaluate("pet", "return window.__monitorChanges"), 1)
        self.assertEqual(program.framework("pet", "monitor.available")["result"][0]["size"]["width"], HALF)

        session.resize_monitor(WIDTH, HEIGHT)
        wait_until(lambda: {k: session.geometry(pet)[k] for k in ("x", "y")} == {k: placed[k] for k in ("x", "y")},
                   timeout=5, what="the case back where it was")
        self.assertEqual(self.places(program), home)


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
