"""The control panel's import wizard on a real X desktop (Xvfb, openbox, xcompmgr): its file choice is
the desktop's own GTK file chooser, and cancelling that chooser changes nothing.
Usage: import_dialog_test.py <path of lumora3d>"""

import json
import os
import sys
import unittest

from x_session import Program, XSession, wait_until

EXECUTABLE = None
session = None
SCREENSHOTS = os.environ.get("LUMORA_SCREENSHOT_DIR")

# Presses the panel's button found by the CSS selector SELECTOR, as a click would; false when there is none.
PRESS = """
  const button = document.querySelector(SELECTOR);
  if (button === null) return false;
  button.click();
  return true;
"""


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


class ImportDialogTest(unittest.TestCase):
    def press(self, program, selector):
        wait_until(lambda: program.evaluate("main", PRESS.replace("SELECTOR", json.dumps(selector))),
                   what=f"the button {selector}")

    def test_the_wizard_asks_through_the_gtk_file_chooser_and_a_cancel_changes_nothing(self):
        program = Program(session, EXECUTABLE)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        # The test begins once the display case has placed and shown itself.
        program.wait_display_case_placed()
        # The custom figures section, its import button, the wizard's file choice.
        self.press(program, ".section-nav__button[aria-haspopup]")
        self.press(program, ".custom-figures__intro .pill-button--filled")
        self.press(program, ".import-choose .pill-button")

        chooser = session.dialog()
        # The wizard's own chooser, titled in the panel's language.
        self.assertRegex(session.prop(chooser, "_NET_WM_NAME"), '"(选择 GLB 或 VRM 文件|Choose GLB or VRM File)"')
        if SCREENSHOTS:
            session.run("import", "-window", "root", os.path.join(SCREENSHOTS, "import-file-chooser.png"))
        # Keys reach the chooser once the window manager has given it the focus.
        wait_until(lambda: session.active_window() == int(chooser), what="the chooser to take the focus")
        session.answer(chooser, "Escape")
        wait_until(lambda: "IsViewable" not in session.run("xwininfo", "-id", chooser, check=False),
                   what="the chooser to close")

        # The wizard still offers the first choice and names no file; the core holds nothing new.
        wizard = program.evaluate("main", """
          const choose = document.querySelector("[role=dialog] .import-choose");
          return choose && { button: choose.querySelector(".pill-button").textContent,
                             path: choose.querySelector(".import-choose__path") !== null };
        """)
        self.assertIn(wizard["button"], ("选择 GLB 或 VRM 文件", "Choose GLB or VRM File"))
        self.assertFalse(wizard["path"])
        self.assertEqual(program.invoke("main", "list_custom_figures")["result"], [])
        staging = os.path.join(program.data_dir, "custom-models", ".staging")
        self.assertEqual(os.listdir(staging) if os.path.isdir(staging) else [], [])


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
