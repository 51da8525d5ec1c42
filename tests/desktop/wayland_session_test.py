"""lumora3d in GNOME Wayland sessions (mutter, headless, one virtual 1920x1080 monitor), started with only
the variables the session gives its programs. With Xwayland the program takes X11, so the display case is
an X window in the bottom-right corner, kept above and off the taskbar, that the mouse drags; a
GDK_BACKEND of the user's own still decides. Without X it runs all the same and both documents load and
draw, and the place the display case was saved at in an X11 session is kept.
Usage: wayland_session_test.py <path of lumora3d>"""

import json
import os
import shutil
import sys
import unittest

from mutter_session import MutterSession
from x_session import Program, data_dir_of, new_home, wait_until

EXECUTABLE = None


def start(session, home=None, **env):
    program = Program(session, EXECUTABLE, extra_env=env, home=home)
    program.wait_loaded("pet", "main")
    return program


def wait_logged(program, text):
    wait_until(lambda: any(text in line for line in program.stderr_lines), what=f'"{text}" in the log')


def wait_shortcut_unavailable(program):
    """The show/hide shortcut: this desktop's portal offers no global shortcuts (GNOME 43's has none)."""
    expected = {"shortcut": "Ctrl+Alt+F", "state": "unavailable"}
    wait_until(lambda: program.invoke("main", "get_show_shortcut")["result"] == expected,
               what="the shortcut to be unavailable")


def wait_shown_and_drawn(program):
    """Both documents in sight, as their windows are mapped and not covered, and a figure drawn."""
    for label in ("pet", "main"):
        wait_until(lambda: program.evaluate(label, 'return document.visibilityState === "visible"'),
                   what=f"the {label} document to be in sight")
    wait_until(lambda: program.evaluate("pet", 'return performance.getEntriesByName("lumora-first-figure").length'),
               timeout=60, what="the first figure to be drawn")


class WithXwaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = MutterSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def test_the_display_case_is_an_x_window_placed_above_and_off_the_taskbar_and_the_mouse_drags_it(self):
        session = self.session
        program = start(session)
        self.addCleanup(program.stop)
        wait_logged(program, "Window system: X11")
        # It appears once, already at its size and at its default place, 36 from the right and 48 from
        # the bottom.
        corner = {"x": session.width - 264 - 36, "y": session.height - 330 - 48}
        seen = program.watch_display_case_appear()
        geometry = program.wait_display_case_placed(at=corner)
        self.assertEqual(seen, [geometry])
        pet = session.window("pet")
        state = session.prop(pet, "_NET_WM_STATE")
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
        main = session.geometry(session.window("main"))
        self.assertTrue(main["mapped"])
        self.assertEqual((main["width"], main["height"]), (1200, 800))
        wait_shown_and_drawn(program)

        session.drag((geometry["x"] + 60, geometry["y"] + 60), (-200, 0))
        moved = {"x": geometry["x"] - 200, "y": geometry["y"]}
        wait_until(lambda: {k: session.geometry(pet)[k] for k in ("x", "y")} == moved, what="the window to follow")
        # The page saves the place once it sees the pointer again, which the drag's last move shows it.
        wait_until(lambda: program.saved_position() == moved, what="the new place to be saved")
        # Xwayland sees no keys meant for Wayland windows: keys are asked of the desktop, as without X.
        wait_shortcut_unavailable(program)
        # Nor which Wayland window is in front: a case hidden for an X11 game would stay hidden once the
        # user switched to a Wayland window, so nothing stands aside for fullscreen windows here either.
        self.assertEqual(program.invoke("main", "get_fullscreen_hiding")["result"], {"available": False})

    def test_a_backend_the_user_chose_still_decides(self):
        program = start(self.session, GDK_BACKEND="wayland")
        self.addCleanup(program.stop)
        wait_logged(program, "Window system: Wayland")
        self.assertEqual(self.session.program_windows("pet"), [])


class WaylandOnlyTest(unittest.TestCase):
    def test_the_program_runs_and_both_documents_load_and_draw_and_the_saved_place_is_kept(self):
        session = MutterSession(x11=False)
        self.addCleanup(session.close)
        self.assertNotIn("DISPLAY", session.env)
        # Where the display case was left in an X11 session.
        home = new_home()
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        os.makedirs(data_dir_of(home))
        with open(os.path.join(data_dir_of(home), "window_position.json"), "w") as file:
            json.dump({"x": 1500, "y": 700}, file)
        program = start(session, home=home)
        self.addCleanup(program.stop)
        wait_logged(program, "Window system: Wayland")
        wait_logged(program, "decides where the display case appears")
        wait_shown_and_drawn(program)
        # The display case keeps its transparent window: Wayland always offers an alpha channel.
        self.assertFalse([line for line in program.stderr_lines if "drawn opaque" in line])

        # The compositor tells no positions, so the place the document gives the display case does not
        # replace the place saved where they were told.
        program.invoke("pet", "show_pet_window")
        program.invoke("pet", "save_window_position", {"x": 24, "y": 24})
        self.assertEqual(program.saved_position(), {"x": 1500, "y": 700})

        # Nor the pointer's place outside the window: the document is told to follow its own pointer events.
        self.assertEqual(program.invoke("pet", "follow_pointer", {"on": True})["result"], {"global": False})
        wait_shortcut_unavailable(program)
        # Nor other programs' windows: nothing stands aside for a fullscreen one, and the settings screen is
        # told so.
        self.assertEqual(program.invoke("main", "get_fullscreen_hiding")["result"], {"available": False})
        self.assertEqual(program.invoke("pet", "hide_for_fullscreen", {"on": True})["result"], {"available": False})


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
