"""The display case stands aside for a fullscreen window on a real X desktop (Xvfb, openbox, xcompmgr): an
xterm made fullscreen by the window manager and active hides the case (its X window unmapped, its page
hidden, no frames drawn, while the panel's music plays on) until it leaves fullscreen, another window
becomes active or it closes; with "Hide while a fullscreen window is in front" off nothing hides; the user's
own hide during the spell is not undone, and the user's own show during it holds until the spell ends.
Usage: fullscreen_test.py <path of lumora3d>"""

import json
import os
import shutil
import sys
import time
import unittest

from x_session import Program, XSession, new_home, wait_until

EXECUTABLE = None

# How long the case is watched to show that it stays as it is: many times what hiding it takes once the
# window manager has changed the terminal's state (a few milliseconds).
QUIET_SECONDS = 0.75


class FullscreenTest(unittest.TestCase):
    """The program on the class's `session`, its display case placed, and an xterm active beside it."""

    @classmethod
    def setUpClass(cls):
        cls.session = XSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.program = Program(self.session, EXECUTABLE, home=self.home)
        self.addCleanup(self.program.stop)
        self.program.wait_loaded("pet", "main")
        self.program.wait_display_case_placed()
        self.pet = self.session.window("pet")
        self.terminal, process = self.session.open_terminal("a-fullscreen-game")
        self.addCleanup(process.terminate)
        self.session.activate(self.terminal)

    def mapped(self):
        return self.session.geometry(self.pet)["mapped"]

    def wait_shown(self, shown, what):
        wait_until(lambda: self.mapped() == shown, what=what)
        state = self.program.framework("pet", "window.state")["result"]
        self.assertEqual(state["visible"], shown)

    def assert_stays(self, shown):
        time.sleep(QUIET_SECONDS)
        self.assertEqual(self.mapped(), shown)

    def fullscreen(self, on):
        self.session.set_fullscreen(self.terminal, on)
        wait_until(lambda: self.session.fullscreen(self.terminal) == on, what=f"the terminal's fullscreen to be {on}")

    def frames(self):
        return self.program.evaluate("pet", "return window.__lumoraTest.sceneFramesDrawn()")

    def music_time(self):
        return self.program.evaluate("main", "return document.querySelector('audio')?.currentTime ?? -1")

    def visibility(self):
        return self.program.evaluate("pet", "return document.visibilityState")

    def stored_setting(self):
        try:
            with open(os.path.join(self.program.data_dir, "app_settings.json")) as file:
                return json.load(file).get("hideForFullscreen")
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def toggle_setting(self):
        self.program.evaluate("pet", "window.__lumoraTest.settings.getState().toggleHideForFullscreen(); return true;")

    def test_the_case_is_hidden_while_a_fullscreen_window_is_active_and_comes_back_after(self):
        # The figure turns (the default), so the page draws frames while it is seen.
        first = self.frames()
        wait_until(lambda: self.frames() > first + 5, what="the turning figure's frames")

        self.fullscreen(True)
        self.wait_shown(False, "the case to stand aside")
        wait_until(lambda: self.visibility() == "hidden", what="the page to be hidden",
                   describe=lambda _: self.visibility())
        drawn = self.frames()
        # The music, which the panel's document plays, goes on meanwhile.
        played = self.music_time()
        wait_until(lambda: self.music_time() > played + 1, what="the music to play on",
                   describe=lambda _: self.music_time())
        self.assertEqual(self.frames(), drawn)

        self.fullscreen(False)
        self.wait_shown(True, "the case to come back when the terminal leaves fullscreen")
        wait_until(lambda: self.visibility() == "visible", what="the page to be visible")
        wait_until(lambda: self.frames() > drawn + 5, what="frames again")

        # Another window made active ends the spell; the fullscreen one active again begins another.
        self.fullscreen(True)
        self.wait_shown(False, "the case to stand aside again")
        self.session.activate(self.session.window("main"))
        self.wait_shown(True, "the case to come back while the panel is active")
        self.session.activate(self.terminal)
        self.wait_shown(False, "the case to stand aside when the fullscreen terminal is active again")

        # A fullscreen window that closes ends it too.
        self.session.run("xdotool", "windowclose", self.terminal)
        self.wait_shown(True, "the case to come back when the fullscreen terminal closed")

    def test_with_the_setting_off_nothing_hides(self):
        self.toggle_setting()
        # Stored by the display case's document after it told the shell, whose calls run in order.
        wait_until(lambda: self.stored_setting() is False, what="the setting off and stored")
        self.fullscreen(True)
        self.assert_stays(True)
        # Switched on during the spell, it hides: the setting alone kept it.
        self.toggle_setting()
        self.wait_shown(False, "the case to stand aside once the setting is on")

    def test_the_users_hide_during_the_spell_is_not_undone(self):
        self.fullscreen(True)
        self.wait_shown(False, "the case to stand aside")
        self.program.request(tray="hide_pet")
        self.fullscreen(False)
        self.assert_stays(False)
        # The user's own show brings it back.
        self.program.request(tray="show_pet")
        self.wait_shown(True, "the case shown from the tray")

    def test_the_users_show_during_the_spell_holds_until_it_ends(self):
        self.fullscreen(True)
        self.wait_shown(False, "the case to stand aside")
        self.program.request(tray="show_pet")
        self.wait_shown(True, "the case shown from the tray")
        # Back in the fullscreen window (the case itself was active meanwhile), the user's choice holds.
        self.session.activate(self.terminal)
        self.assert_stays(True)
        # A new spell hides it again.
        self.fullscreen(False)
        self.fullscreen(True)
        self.wait_shown(False, "the case to stand aside for the next spell")


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
