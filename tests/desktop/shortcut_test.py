"""The show/hide shortcut on a real X desktop (Xvfb, openbox, xcompmgr): keys sent by xdotool through the
X server, as a keyboard sends them, wherever the focus is. Ctrl+Alt+F (the default) hides the display case
and shows it again, with NumLock and CapsLock on too; once the stored settings name other keys, the old
ones are free for other programs and the new ones work; keys another X client grabbed first are reported
as taken, in the settings screen too. In a Wayland session (GNOME's compositor without X) the keys are asked
of the desktop's GlobalShortcuts portal: Debian's xdg-desktop-portal, with a backend that stands in for KDE
Plasma's (shortcut_portal_backend.py); the portal's activation toggles the display case, and new keys
replace the session that held the old ones. Usage: shortcut_test.py <path of lumora3d>"""

import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from mutter_session import MutterSession
from x_session import KeyGrab, Program, XSession, new_home, wait_until

EXECUTABLE = None
session = None

CONTROL, ALT, SUPER = 4, 8, 64
STATUS = "get_show_shortcut"
# How long the display case is watched to show that a held key toggles it no further: many times what one
# toggle takes.
QUIET_SECONDS = 0.75
# How long the key is held: some twenty auto-repeats.
HELD_SECONDS = 0.4


def change_keys(program, shortcut):
    """As the settings screen changes them: the panel's store saves, the display case's document applies."""
    program.evaluate("main", f"window.__lumoraTest.settings.getState().setShowHideShortcut({shortcut!r}); "
                             "return true;")


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class ShortcutTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def start(self):
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        program.wait_display_case_placed()
        return program

    def status(self, program):
        return program.invoke("main", STATUS)["result"]

    def wait_status(self, program, shortcut, state):
        expected = {"shortcut": shortcut, "state": state}
        wait_until(lambda: self.status(program) == expected, what=f"the shortcut to be {expected}",
                   describe=lambda _: repr(self.status(program)))

    def grab(self, keysym, modifiers):
        grab = KeyGrab(session.env["DISPLAY"], keysym, modifiers)
        self.addCleanup(grab.close)
        return grab

    def press(self, *keys):
        session.run("xdotool", "key", *keys)

    def wait_shown(self, shown):
        pet = session.window("pet")
        wait_until(lambda: session.geometry(pet)["mapped"] == shown,
                   what="the display case to " + ("show" if shown else "hide"))

    def test_the_default_keys_hide_and_show_the_display_case_with_the_locks_on_or_off(self):
        program = self.start()
        self.wait_status(program, "Ctrl+Alt+F", "active")
        for locks in ((), ("Num_Lock",), ("Caps_Lock",), ("Num_Lock", "Caps_Lock")):
            with self.subTest(locks=locks):
                if locks:
                    self.press(*locks)
                self.press("ctrl+alt+f")
                self.wait_shown(False)
                self.press("ctrl+alt+f")
                self.wait_shown(True)
                if locks:
                    self.press(*locks)
        # Shift added makes other keys, which stay another program's.
        shifted = self.grab("f", CONTROL | ALT | 1)
        self.assertTrue(shifted.granted)
        self.press("ctrl+alt+shift+f")
        wait_until(lambda: shifted.presses() == 1, what="Ctrl+Alt+Shift+F to reach the program that holds it")
        self.assertTrue(session.geometry(session.window("pet"))["mapped"])

    def test_a_held_key_that_repeats_toggles_the_display_case_once(self):
        program = self.start()
        self.wait_status(program, "Ctrl+Alt+F", "active")
        pet = session.window("pet")
        # Every map and unmap of the display case, as the X server tells them.
        watcher = subprocess.Popen(["stdbuf", "-oL", "xev", "-id", pet, "-event", "structure"], env=session.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(watcher.stdout.close)
        self.addCleanup(watcher.wait)
        self.addCleanup(watcher.terminate)
        seen = []
        reader = threading.Thread(target=lambda: seen.extend(line.split()[0] for line in watcher.stdout
                                                             if line.startswith(("MapNotify", "UnmapNotify"))),
                                  daemon=True)
        reader.start()
        # Held down for many of the server's auto-repeats (after 20 ms, 50 a second), then let go.
        repeating = "auto repeat:  on" in session.run("xset", "q")
        session.run("xset", "r", "on", "r", "rate", "20", "50")
        self.addCleanup(session.run, "xset", "r", "on" if repeating else "off", "r", "rate")
        session.run("xdotool", "keydown", "ctrl+alt+f")
        time.sleep(HELD_SECONDS)
        session.run("xdotool", "keyup", "f", "keyup", "alt", "keyup", "ctrl")
        self.wait_shown(False)
        time.sleep(QUIET_SECONDS)
        self.assertFalse(session.geometry(pet)["mapped"])
        self.assertEqual(seen, ["UnmapNotify"])
        # The next stroke is a new one.
        self.press("ctrl+alt+f")
        self.wait_shown(True)

    def test_new_keys_in_the_stored_settings_free_the_old_ones_and_work(self):
        program = self.start()
        self.wait_status(program, "Ctrl+Alt+F", "active")
        self.assertFalse(self.grab("f", CONTROL | ALT).granted)

        change_keys(program, "Super+F12")
        self.wait_status(program, "Super+F12", "active")
        # The old keys are given back: another program may take them, and their presses go there.
        old = self.grab("f", CONTROL | ALT)
        self.assertTrue(old.granted)
        self.press("ctrl+alt+f")
        wait_until(lambda: old.presses() == 1, what="Ctrl+Alt+F to reach the program that took it")
        self.press("super+F12")
        self.wait_shown(False)
        self.press("super+F12")
        self.wait_shown(True)

        # Turned off, the keys are free as well.
        change_keys(program, "")
        self.wait_status(program, "", "off")
        self.assertTrue(self.grab("F12", SUPER).granted)

    def test_keys_another_program_holds_are_reported_taken_and_other_keys_can_be_chosen(self):
        other = self.grab("f", CONTROL | ALT)
        self.assertTrue(other.granted)
        program = self.start()
        self.wait_status(program, "Ctrl+Alt+F", "taken")
        # What the settings screen says of it.
        program.evaluate("main", """
          [...document.querySelectorAll("button")].find((button) => button.textContent.trim() === "Settings").click();
          return true;""")
        taken = "Ctrl+Alt+F is taken by another program; choose other keys"
        wait_until(lambda: program.evaluate("main", f"return document.body.innerText.includes({taken!r})"),
                   what="the settings screen to say the keys are taken")
        self.press("ctrl+alt+f")
        wait_until(lambda: other.presses() == 1, what="Ctrl+Alt+F to reach the program that holds it")
        self.assertTrue(session.geometry(session.window("pet"))["mapped"])

        change_keys(program, "Ctrl+Alt+G")
        self.wait_status(program, "Ctrl+Alt+G", "active")
        wait_until(lambda: not program.evaluate("main", f"return document.body.innerText.includes({taken!r})"),
                   what="the settings screen to stop saying the keys are taken")
        self.press("ctrl+alt+g")
        self.wait_shown(False)


PORTAL_FRONTEND = "/usr/libexec/xdg-desktop-portal"
PORTAL_BACKEND = ["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                   "shortcut_portal_backend.py")]
PORTAL_DESKTOP = "lumoratest"


class PortalTest(unittest.TestCase):
    def start_portal(self, session):
        """The backend, then the frontend, which takes the backends of XDG_CURRENT_DESKTOP from the folder."""
        portals = tempfile.mkdtemp(prefix="lumora-portals-")
        self.addCleanup(shutil.rmtree, portals, ignore_errors=True)
        with open(os.path.join(portals, f"{PORTAL_DESKTOP}.portal"), "w") as file:
            file.write(f"[portal]\nDBusName=org.freedesktop.impl.portal.desktop.{PORTAL_DESKTOP}\n"
                       f"Interfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn={PORTAL_DESKTOP}\n")
        env = dict(session.env, XDG_DESKTOP_PORTAL_DIR=portals, XDG_CURRENT_DESKTOP=PORTAL_DESKTOP)
        self.backend = self.spawn(PORTAL_BACKEND, env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.said = queue.Queue()
        threading.Thread(target=lambda: [self.said.put(json.loads(line)) for line in self.backend.stdout],
                         daemon=True).start()
        self.assertEqual(self.said.get(timeout=30), {"ready": True})
        self.spawn([PORTAL_FRONTEND], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owned = lambda: "true" in session.run("gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                              "--object-path", "/org/freedesktop/DBus", "--method",
                                              "org.freedesktop.DBus.NameHasOwner", "org.freedesktop.portal.Desktop")
        wait_until(owned, timeout=30, what="the portal on the session bus")

    def spawn(self, command, env, **streams):
        process = subprocess.Popen(command, env=env, **streams)

        def end():
            process.terminate()
            process.wait(timeout=10)
            for stream in (process.stdin, process.stdout):
                if stream:
                    stream.close()
        self.addCleanup(end)
        return process

    def next_said(self, key):
        while True:
            message = self.said.get(timeout=30)
            if key in message:
                return message

    def activate(self):
        self.backend.stdin.write("activate\n")
        self.backend.stdin.flush()

    def test_the_portal_binds_the_keys_and_its_activation_hides_and_shows_the_display_case(self):
        session = MutterSession(x11=False)
        self.addCleanup(session.close)
        self.start_portal(session)
        home = new_home()
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        program = Program(session, EXECUTABLE, home=home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        status = lambda: program.invoke("main", STATUS)["result"]
        wait_until(lambda: status() == {"shortcut": "Ctrl+Alt+F", "state": "active"}, what="the keys to be bound",
                   describe=lambda _: repr(status()))
        first = self.next_said("bound")
        self.assertEqual(first["bound"], [["show-hide-display-case", "CTRL+ALT+f"]])

        visible = lambda: program.framework("pet", "window.state")["result"]["visible"]
        wait_until(visible, what="the display case to show")
        self.activate()
        wait_until(lambda: not visible(), what="the display case to hide")
        self.activate()
        wait_until(visible, what="the display case to show again")

        change_keys(program, "Super+F12")
        self.assertEqual(self.next_said("closed"), {"closed": first["session"]})
        second = self.next_said("bound")
        self.assertEqual(second["bound"], [["show-hide-display-case", "LOGO+F12"]])
        self.assertNotEqual(second["session"], first["session"])
        wait_until(lambda: status() == {"shortcut": "Super+F12", "state": "active"}, what="the new keys to be bound")
        self.activate()
        wait_until(lambda: not visible(), what="the display case to hide")


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
