"""The pointer and the window's moves as the display case's document hears them on a real X desktop (Xvfb,
openbox, xcompmgr): while a figure wants the pointer and "Eyes follow the pointer" is on, the pointer moved
by xdotool left and right of the display case reaches the document's pointer target in the window's CSS
pixels; nothing is sent while the pointer rests or the setting is off; a drag of the window gives
displacements that add up to the way it went. Usage: pointer_follow_test.py <path of lumora3d>"""

import os
import shutil
import sys
import time
import unittest

from x_session import Program, XSession, new_home, wait_until

EXECUTABLE = None
session = None

# Records what the shell sends the page unasked.
RECORD = """
  window.__sent = { "pointer-moved": [], "display-window-moved": [] };
  const deliver = window.__lumoraDeliver;
  window.__lumoraDeliver = (message) => {
    if (message && message.kind === "event" && message.event in window.__sent)
      window.__sent[message.event].push(message.payload);
    deliver(message);
  };
"""
# Also holds a demand for the pointer as a figure that looks at it would, and takes the steps of the
# window's moves as what sways after a drag hears them.
WATCH = RECORD + """
  window.__steps = [];
  window.__lumoraTest.onWindowMoved((dx, dy) => window.__steps.push([dx, dy]));
  window.__releasePointer = window.__lumoraTest.wantPointer();
  return true;
"""
POINTER = "return window.__lumoraTest.pointerTarget.getState().pointer"
SENT = 'return window.__sent["pointer-moved"].length'
# How long the pointer is left alone to show that nothing is sent meanwhile: some 15 of the shell's readings
# right after a move.
QUIET_SECONDS = 0.5


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class PointerFollowTest(unittest.TestCase):
    def setUp(self):
        self.home = new_home()
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)

    def start(self):
        program = Program(session, EXECUTABLE, home=self.home)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        placed = program.wait_display_case_placed()
        program.framework("main", "window.hide")
        program.evaluate("pet", WATCH)
        return program, placed

    def point_at(self, x, y):
        session.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def assert_nothing_sent_while_resting(self, program):
        sent = program.evaluate("pet", SENT)
        time.sleep(QUIET_SECONDS)
        self.assertEqual(program.evaluate("pet", SENT), sent)

    def test_the_pointer_is_followed_anywhere_on_the_screen_only_while_the_setting_is_on(self):
        program, pet = self.start()
        # The display case stands in the bottom-right corner, 36 pixels from the screen's right edge.
        for offset in ((-200, 50), (pet["width"] + 20, 80), (30, -90)):
            self.point_at(pet["x"] + offset[0], pet["y"] + offset[1])
            expected = {"x": offset[0], "y": offset[1]}
            wait_until(lambda: program.evaluate("pet", POINTER) == expected,
                       what=f"the document to see the pointer at {expected}",
                       describe=lambda _: repr(program.evaluate("pet", POINTER)))
            self.assert_nothing_sent_while_resting(program)

        program.evaluate("pet", "window.__lumoraTest.settings.getState().toggleEyesFollowPointer(); return true;")
        wait_until(lambda: program.evaluate("pet", POINTER) is None, what="the pointer to be forgotten")
        sent = program.evaluate("pet", SENT)
        for x in (pet["x"] - 300, pet["x"] + 40, pet["x"] + pet["width"] + 25):
            self.point_at(x, pet["y"] + 20)
        time.sleep(QUIET_SECONDS)
        self.assertEqual(program.evaluate("pet", SENT), sent)
        self.assertIsNone(program.evaluate("pet", POINTER))

        # On again, the resting pointer is told at once.
        program.evaluate("pet", "window.__lumoraTest.settings.getState().toggleEyesFollowPointer(); return true;")
        expected = {"x": pet["width"] + 25, "y": 20}
        wait_until(lambda: program.evaluate("pet", POINTER) == expected, what="the pointer to be followed again")

        # Nobody wants it any more: the shell stops as well.
        program.evaluate("pet", "window.__releasePointer(); return true;")
        wait_until(lambda: program.evaluate("pet", POINTER) is None, what="the follow to end")
        sent = program.evaluate("pet", SENT)
        self.point_at(pet["x"] - 100, pet["y"] + 100)
        time.sleep(QUIET_SECONDS)
        self.assertEqual(program.evaluate("pet", SENT), sent)

    def test_a_reloaded_document_is_not_told_the_pointer_its_predecessor_asked_for(self):
        program, pet = self.start()
        self.point_at(pet["x"] - 50, pet["y"] + 5)
        wait_until(lambda: program.evaluate("pet", POINTER) == {"x": -50, "y": 5}, what="the pointer to be followed")
        program.evaluate("pet", "setTimeout(() => location.reload(), 0); return true;")

        def reloaded():
            try:
                return program.evaluate("pet", "return window.__lumoraTest !== undefined && !window.__sent")
            except AssertionError:  # asked while the old document went
                return False
        wait_until(reloaded, what="the document to load again")
        program.evaluate("pet", RECORD + "return true;")
        for x in (pet["x"] - 120, pet["x"] + 50):
            self.point_at(x, pet["y"] + 30)
        time.sleep(QUIET_SECONDS)
        self.assertEqual(program.evaluate("pet", SENT), 0)

        # It is followed once the new document asks.
        program.evaluate("pet", "window.__lumoraTest.wantPointer(); return true;")
        wait_until(lambda: program.evaluate("pet", POINTER) == {"x": 50, "y": 30}, what="the new document's follow")

    def test_a_dragged_window_tells_its_steps_and_the_pointer_stays_where_it_holds_the_window(self):
        program, pet = self.start()
        grip = (pet["x"] + 60, pet["y"] + 60)
        self.point_at(*grip)
        wait_until(lambda: program.evaluate("pet", POINTER) == {"x": 60, "y": 60}, what="the pointer over the window")
        # The window's first report only says where it stands.
        program.framework("pet", "window.setPosition", {"x": pet["x"], "y": pet["y"] - 10, "logical": True})
        wait_until(lambda: program.evaluate("pet", 'return window.__sent["display-window-moved"].length') > 0,
                   what="the window's position to be told")
        start = program.evaluate("pet", 'return window.__sent["display-window-moved"].at(-1)')
        steps_before = len(program.evaluate("pet", "return window.__steps"))

        # Read during the drag, not only where it ended (openbox tells the window only then): half way
        # through, the document has been told of a step already. The hand held there keeps trembling by a
        # pixel, so a window manager that took the drag over only now still gets motion to follow.
        tremble = iter(range(10**6))

        def told_a_step():
            if len(program.evaluate("pet", "return window.__steps")) > steps_before:
                return True
            session.run("xdotool", "mousemove_relative", "--sync", "--", "1" if next(tremble) % 2 else "-1", "0")
            return False

        session.drag((grip[0], grip[1] - 10), (-200, -60),
                     halfway=lambda: wait_until(told_a_step, interval=0.2, what="a step during the drag"))
        end = {"x": start["x"] - 200, "y": start["y"] - 60}
        wait_until(lambda: program.evaluate("pet", 'return window.__sent["display-window-moved"].at(-1)') == end,
                   what="the window's new place to be told")
        steps = program.evaluate("pet", "return window.__steps")[steps_before:]
        self.assertGreater(len(steps), 1)
        self.assertEqual([sum(dx for dx, _ in steps), sum(dy for _, dy in steps)], [-200, -60])
        # The window went along under the pointer: once it caught up, the pointer is where it held it.
        wait_until(lambda: program.evaluate("pet", POINTER) == {"x": 60, "y": 60}, what="the pointer on the grip")


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
