"""The display case as an object on a real X desktop (Xvfb, openbox, xcompmgr): it appears once, already at
its size and place; dragged with the mouse it follows the pointer, and the place it was left is saved and
taken again by the next start; a saved place beyond the screen is brought back inside.
Usage: display_window_test.py <path of lumora3d>"""

import json
import os
import shutil
import sys
import unittest

from x_session import SCREEN_HEIGHT, SCREEN_WIDTH, Program, XSession, data_dir_of, new_home, wait_until

EXECUTABLE = None
session = None
SCREENSHOTS = os.environ.get("LUMORA_SCREENSHOT_DIR")


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class DisplayWindowTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def start(self):
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        return program

    def screenshot(self, name):
        if SCREENSHOTS:
            session.run("import", "-window", "root", os.path.join(SCREENSHOTS, name))

    def test_the_display_case_is_first_mapped_at_its_final_size_and_place(self):
        os.makedirs(data_dir_of(self.home))
        for saved in (None, {"x": 300, "y": 200}):
            with self.subTest(saved=saved):
                if saved:
                    with open(os.path.join(data_dir_of(self.home), "window_position.json"), "w") as file:
                        json.dump(saved, file)
                program = Program(session, EXECUTABLE, home=self.home)
                self.addCleanup(program.stop)
                seen = program.watch_display_case_appear()
                final = program.wait_display_case_placed()
                self.screenshot(f"display-window-first-map-{'saved' if saved else 'default'}.png")
                # Single mode at the default size; the default place is 36 from the right, 48 from the bottom.
                expected = saved or {"x": SCREEN_WIDTH - 264 - 36, "y": SCREEN_HEIGHT - 330 - 48}
                self.assertEqual({k: final[k] for k in ("x", "y", "width", "height")},
                                 {**expected, "width": 264, "height": 330})
                self.assertEqual(seen, [final])
                program.stop()

    def test_a_dragged_display_case_follows_the_pointer_and_starts_again_where_it_was_left(self):
        program = self.start()
        before = program.wait_display_case_placed()
        pet = session.window("pet")
        session.drag((before["x"] + 60, before["y"] + 60), (-200, 0))

        # The window manager carries the window with the pointer, all 200 pixels of the way; the page
        # saves the place once it sees the pointer again.
        moved = {"x": before["x"] - 200, "y": before["y"]}
        wait_until(lambda: {k: session.geometry(pet)[k] for k in ("x", "y")} == moved, what="the window to follow")
        session.run("xdotool", "mousemove", str(moved["x"] + 100), str(moved["y"] + 100))
        wait_until(lambda: program.saved_position() == moved, what="the new place to be saved")
        self.screenshot("display-window-dragged.png")
        program.stop()

        restarted = self.start()
        self.assertEqual({k: v for k, v in restarted.wait_display_case_placed().items() if k in ("x", "y")}, moved)

    def test_a_saved_place_beyond_the_screen_is_brought_back_inside(self):
        # Left on a monitor that is no longer there.
        os.makedirs(data_dir_of(self.home))
        with open(os.path.join(data_dir_of(self.home), "window_position.json"), "w") as file:
            json.dump({"x": SCREEN_WIDTH + 1400, "y": SCREEN_HEIGHT + 1100}, file)
        program = self.start()
        # Inside the work area (the whole screen here) and saved there, 24 pixels from its right and bottom.
        geometry = program.wait_display_case_placed()
        self.assertEqual((geometry["x"], geometry["y"]), (SCREEN_WIDTH - 264 - 24, SCREEN_HEIGHT - 330 - 24))
        self.screenshot("display-window-brought-back.png")


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
