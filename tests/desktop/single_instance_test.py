"""One running copy per data folder on a real X desktop (Xvfb, openbox, xcompmgr, a session bus): a second
start of lumora3d, or of lumora3d-browser, on the data of a running lumora3d ends with code 0 and the running
copy's control panel comes up; a second start in a mode with the display case alone shows nothing new; after
the running copy is killed a new start runs.
Usage: single_instance_test.py <path of lumora3d> <path of lumora3d-browser>"""

import os
import shutil
import subprocess
import sys
import unittest

from x_session import Program, XSession, new_home, wait_until

EXECUTABLE = None
BROWSER_EXECUTABLE = None
session = None


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class SingleInstanceTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def start(self, **env):
        program = Program(session, EXECUTABLE, extra_env=env, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        program.wait_display_case_placed()
        return program

    def start_again(self, executable, **env):
        """Starts `executable` on the same data as a user would a second time; (exit code, what it printed).
        A start that runs on instead of ending fails the test when the time is up."""
        environment = dict(session.env, XDG_DATA_HOME=self.home, ASAN_OPTIONS="detect_leaks=0")
        environment.pop("TESSO_START_MODE", None)
        environment.update(env)
        ended = subprocess.run([executable], env=environment, capture_output=True, text=True, timeout=60)
        return ended.returncode, ended.stdout

    def panel_shown(self, program):
        """Whether the control panel is up, as the program and as the X server see it."""
        visible = program.framework("main", "window.state")["result"]["visible"]
        return visible and session.geometry(session.window("main"))["mapped"]

    def test_a_second_start_shows_the_running_copys_control_panel_unless_it_starts_with_the_display_case_alone(self):
        program = self.start(TESSO_START_MODE="pet")
        self.assertFalse(self.panel_shown(program))

        for mode in ("pet-only", "pet"):
            with self.subTest(mode=mode):
                self.assertEqual(self.start_again(EXECUTABLE, TESSO_START_MODE=mode),
                                 (0, "Lumora3D is already running; nothing new is shown in this start mode.\n"))
                # A call through the display case's document goes round the program's loop, after anything
                # the second start could have asked for.
                program.evaluate("pet", "return 1")
                self.assertFalse(self.panel_shown(program))

        for executable in (EXECUTABLE, BROWSER_EXECUTABLE):
            with self.subTest(executable=os.path.basename(executable)):
                program.framework("main", "window.hide")
                wait_until(lambda: not self.panel_shown(program), what="the control panel to be hidden")
                self.assertEqual(self.start_again(executable),
                                 (0, "Lumora3D is already running; its control panel is shown.\n"))
                wait_until(lambda: self.panel_shown(program), what="the control panel to be shown")
        # Still the one copy: one display case and one control panel on the screen.
        self.assertEqual(len(session.program_windows("pet")), 1)
        self.assertEqual(len(session.program_windows("main")), 1)

    def test_a_killed_copy_stops_no_later_start(self):
        program = self.start()
        program.process.kill()
        program.process.wait()
        again = self.start()
        self.assertIsNone(again.process.poll())


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    BROWSER_EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
