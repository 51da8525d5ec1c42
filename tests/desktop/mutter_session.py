"""A GNOME Wayland session to run lumora3d in: GNOME's compositor (mutter), headless with one virtual
monitor, in a session bus of its own, with Xwayland or (x11=False) Wayland only. The program gets
exactly the variables mutter gives the programs it starts (WAYLAND_DISPLAY, and with Xwayland DISPLAY and
XAUTHORITY, the authority file in the session's runtime folder)."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

from x_session import XDesktop, wait_until

# Run by Debian's Python, which has the GObject bindings.
POINTER_HELPER = ["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compositor_pointer.py")]
# Variables of the machine's own desktop that must not reach into this session.
SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "GDK_BACKEND",
                     "XDG_SESSION_TYPE")


class MutterSession(XDesktop):
    def __init__(self, x11=True, width=1920, height=1080):
        self.width, self.height = width, height
        self.runtime = tempfile.mkdtemp(prefix="lumora-wayland-")
        os.chmod(self.runtime, 0o700)
        base = {k: v for k, v in os.environ.items() if k not in SESSION_VARIABLES}
        base["XDG_RUNTIME_DIR"] = self.runtime
        variables = os.path.join(self.runtime, "session-variables")
        # The first program of the session writes down what it was given, then keeps the session alive.
        first_program = ["sh", "-c", 'env -0 > "$0.part" && mv "$0.part" "$0" && exec sleep infinity', variables]
        command = ["dbus-run-session", "--", "mutter", "--headless", "--wayland", "--virtual-monitor",
                   f"{width}x{height}"] + ([] if x11 else ["--no-x11"]) + ["--", *first_program]
        self.log = open(os.path.join(self.runtime, "mutter.log"), "w")
        self.process = subprocess.Popen(command, env=base, stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        try:
            wait_until(lambda: os.path.exists(variables) or self.process.poll() is not None, timeout=60,
                       what="the session to start")
            if self.process.poll() is not None:
                raise RuntimeError(f"mutter ended at start: {self.mutter_log()}")
            with open(variables) as file:
                self.env = dict(entry.split("=", 1) for entry in file.read().split("\0") if "=" in entry)
        except BaseException:
            self.close()
            raise

    def drag(self, start, offset, steps=20):
        """Presses the left button at `start`, moves by `offset` in small steps as a hand would, releases and
        moves on a little; through the compositor, which starts its pointer in the middle of the screen."""
        pointer = subprocess.Popen(POINTER_HELPER, env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   text=True)

        def tell(line=None):
            if line:
                pointer.stdin.write(line + "\n")
                pointer.stdin.flush()
            if pointer.stdout.readline().strip() != "ok":
                raise RuntimeError(f"the compositor's pointer did not take {line!r}")
        try:
            tell()
            (x, y), (dx, dy) = start, offset
            # From wherever the pointer is to the top-left corner, which holds it, then to the start.
            tell(f"move {-2 * self.width} {-2 * self.height}")
            tell(f"move {x} {y}")
            # A hand comes to rest before it presses: a press in the same instant as the pointer's arrival
            # can reach the window before the pointer does.
            time.sleep(0.2)
            tell("button 1")
            points = [(dx * step // steps, dy * step // steps) for step in range(steps + 1)]
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                # At a hand's pace: a page that has not yet asked the compositor to carry the window must
                # not find the button already up.
                time.sleep(0.03)
                tell(f"move {x1 - x0} {y1 - y0}")
            tell("button 0")
            tell("move 20 20")
        finally:
            pointer.stdin.close()
            pointer.wait(timeout=10)

    def mutter_log(self):
        with open(os.path.join(self.runtime, "mutter.log")) as file:
            return file.read()

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=10)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
