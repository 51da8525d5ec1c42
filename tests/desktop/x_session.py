"""A desktop to run lumora3d on: Xvfb, a session bus, openbox and xcompmgr, and the program itself
driven through its test control (LUMORA_DESKTOP_TEST_CONTROL=1). Shared by the desktop shell's tests
and its footprint measurement."""

import ctypes
import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1600, 900
DESKTOP_COLOUR = (0x30, 0x70, 0xB0)


# The document installs its own receiver of the shell's messages when its platform module starts. A
# script that wraps the receiver waits for that one first, or the document's would replace the wrapper.
WAIT_FOR_RECEIVER = """
  for (let waited = 0; typeof window.__lumoraDeliver !== "function" && waited < 10000; waited += 20)
    await new Promise((resolve) => setTimeout(resolve, 20));
"""


def wait_until(condition, timeout=20.0, interval=0.05, what="a condition", describe=repr):
    """Calls `condition` every `interval` seconds until it gives a true value, and returns that value; after
    `timeout` seconds fails naming `what` it waited for and the last value it gave (worded by `describe`).
    Every desktop test that waits for something to come true waits through here."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}; last saw {describe(value)}")
        time.sleep(interval)


class XDesktop:
    """What the window manager and the X server say about the program's windows, and a user's keys and
    pictures, on a session whose `env` reaches its X display; the screen is `width` x `height`."""

    env = {}
    width, height = SCREEN_WIDTH, SCREEN_HEIGHT

    def run(self, *command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check).stdout

    def program_windows(self, role):
        ids = self.run("xdotool", "search", "--name", "^Lumora3D$", check=False).split()
        return [w for w in ids if f'WM_WINDOW_ROLE(STRING) = "{role}"' in self.run("xprop", "-id", w, check=False)]

    def window(self, role):
        return wait_until(lambda: (self.program_windows(role) or [None])[0], what=f"the {role} window")

    def geometry(self, window_id):
        info = self.run("xwininfo", "-id", window_id)
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return {"x": number("Absolute upper-left X"), "y": number("Absolute upper-left Y"),
                "width": number("Width"), "height": number("Height"), "depth": number("Depth"),
                "mapped": "IsViewable" in info}

    def dialog(self):
        """The program's visible dialog window (a message box or a file chooser)."""
        def find():
            ids = self.run("xdotool", "search", "--onlyvisible", "--class", "lumora3d", check=False).split()
            return next((w for w in ids if "_NET_WM_WINDOW_TYPE_DIALOG" in self.prop(w, "_NET_WM_WINDOW_TYPE")), None)
        return wait_until(find, what="a dialog")

    def answer(self, window_id, *keys, text=None):
        """Focuses a window and types into it as a user would: `text`, then `keys`."""
        self.run("xdotool", "windowactivate", "--sync", window_id)
        if text is not None:
            self.run("xdotool", "type", "--delay", "20", text)
        if keys:
            self.run("xdotool", "key", "--delay", "50", *keys)

    def choose_file(self, path, taken, attempts=3):
        """Answers the open file dialog as a user would: opens its location field, types `path` and confirms;
        `taken(dialog)` waits for what the choice brings and returns it, or None when the dialog did not
        take it. GTK shows the field a moment after the keys that open it, so each step gets a moment
        before the next: a fixed pause, as nothing an X client can read tells that the field is there
        (the dialog's window stays the same). A dialog that took the keys too early is still open, and is
        answered again."""
        for attempt in range(attempts):
            dialog = self.dialog()
            self.answer(dialog, "ctrl+l")
            time.sleep(0.5)
            if attempt:
                self.answer(dialog, "ctrl+a")  # what the last try left in the field
            self.answer(dialog, text=path)
            time.sleep(0.3)
            self.answer(dialog, "Return")
            result = taken(dialog)
            if result is not None:
                return result
        raise AssertionError(f"the file dialog never took {path}")

    def drag(self, start, offset, steps=20, halfway=None):
        """Presses the left button at `start`, moves by `offset` in small steps as a hand would, releases;
        `halfway`, when given, is called with the button still held once half of the way is gone (a test
        waits there for what the program makes of a drag under way, however loaded the machine)."""
        (x, y), (dx, dy) = start, offset
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", "1")
        for step in range(1, steps + 1):
            self.run("xdotool", "mousemove", "--sync", str(x + dx * step // steps), str(y + dy * step // steps))
            if halfway and step == steps // 2:
                halfway()
        self.run("xdotool", "mouseup", "1")

    def prop(self, window_id, name):
        return self.run("xprop", "-id", window_id, name, check=False)

    def active_window(self):
        match = re.search(r"window id # (0x[0-9a-f]+)", self.run("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        return int(match.group(1), 16) if match else None

    def activate(self, window_id):
        """Makes the window the active one, as a click on it would."""
        self.run("xdotool", "windowactivate", "--sync", window_id)

    def set_fullscreen(self, window_id, on):
        """Asks the window manager to make the window fullscreen or to end that, as the window's own key
        (F11 in most programs) would."""
        self.run("wmctrl", "-i", "-r", window_id, "-b", ("add" if on else "remove") + ",fullscreen")

    def fullscreen(self, window_id):
        return "_NET_WM_STATE_FULLSCREEN" in self.prop(window_id, "_NET_WM_STATE")

    def screenshot(self):
        """The whole screen as (width, height, rgb bytes)."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                             check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        width, height = int(header.group(1)), int(header.group(2))
        return width, height, ppm[header.end():]


class _XImage(ctypes.Structure):
    """The head of Xlib's XImage, up to its functions (of which only destroy_image is called)."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class ScreenReader:
    """Pictures of a part of the screen read straight from the X server (a few milliseconds, where a
    screenshot through ImageMagick takes a tenth of a second: quick enough to see a blink)."""

    ALL_PLANES, Z_PIXMAP = ctypes.c_ulong(-1).value, 2

    def __init__(self, display_name):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XGetImage.restype = ctypes.POINTER(_XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {display_name}")
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def region(self, x, y, width, height):
        """The screen's rectangle as (width, height, rgb bytes), from the server's 32-bit BGRX pixels."""
        image = self.xlib.XGetImage(self.display, self.root, x, y, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            raise RuntimeError("the X server gave no picture of the screen")
        try:
            head = image.contents
            if head.bits_per_pixel != 32:
                raise RuntimeError(f"unexpected {head.bits_per_pixel} bits per pixel")
            raw = ctypes.string_at(head.data, head.bytes_per_line * height)
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        rows = b"".join(raw[row * head.bytes_per_line:row * head.bytes_per_line + width * 4] for row in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        return width, height, bytes(rgb)

    def close(self):
        self.xlib.XCloseDisplay(self.display)


class _XKeyEvent(ctypes.Structure):
    """The head of Xlib's XKeyEvent; an XEvent is read into a buffer of XEvent's full size."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("keycode", ctypes.c_uint)]


class _XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_XErrorEvent))


class KeyGrab:
    """Another X client that grabs a key with modifiers on the root window, as a program with a shortcut of
    its own does, on its own connection to the display. `granted` says whether the X server let it (a key
    another client holds is refused with BadAccess); `presses()` counts the key's presses it has received.
    Modifier bits as X names them: Shift 1, Control 4, Mod1 (Alt) 8, Mod4 (Super) 64."""

    KEY_PRESS, BAD_ACCESS, GRAB_MODE_ASYNC = 2, 10, 1

    def __init__(self, display_name, keysym, modifiers):
        self.xlib = xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XStringToKeysym.restype = ctypes.c_ulong
        xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_int]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XPending.argtypes = [ctypes.c_void_p]
        xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xlib.XSetErrorHandler.restype = ctypes.c_void_p
        xlib.XSetErrorHandler.argtypes = [_X_ERROR_HANDLER]
        self.display = xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {display_name}")
        self.keycode = xlib.XKeysymToKeycode(self.display, xlib.XStringToKeysym(keysym.encode()))
        self.errors = []
        # Xlib's default handler would end the process on the refusal this is here to see.
        self._handler = _X_ERROR_HANDLER(lambda _display, error: self.errors.append(error.contents.error_code) or 0)
        xlib.XSetErrorHandler(self._handler)
        xlib.XGrabKey(self.display, self.keycode, modifiers, xlib.XDefaultRootWindow(self.display), 0,
                      self.GRAB_MODE_ASYNC, self.GRAB_MODE_ASYNC)
        xlib.XSync(self.display, 0)
        self.granted = not self.errors
        self.pressed = 0

    def presses(self):
        event = ctypes.create_string_buffer(192)  # sizeof(XEvent)
        while self.xlib.XPending(self.display):
            self.xlib.XNextEvent(self.display, event)
            key = _XKeyEvent.from_buffer(event)
            if key.type == self.KEY_PRESS and key.keycode == self.keycode:
                self.pressed += 1
        return self.pressed

    def close(self):
        self.xlib.XCloseDisplay(self.display)


class XSession(XDesktop):
    """An X display with a session bus; with `desktop`, also a window manager and a compositing
    manager. Without `composite` the server has no visual with an alpha channel."""

    def __init__(self, desktop=True, composite=True, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        self.processes = []
        self.width, self.height = width, height
        read_fd, write_fd = os.pipe()
        extension = "+extension" if composite else "-extension"
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             extension, "Composite", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as display_number:
            number = display_number.readline().strip()
        if not number:
            self.xvfb.kill()
            raise RuntimeError("Xvfb did not start")
        self.processes.append(self.xvfb)
        self.env = dict(os.environ, DISPLAY=f":{number}")
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             capture_output=True, text=True, check=True, env=self.env)
        address, pid = bus.stdout.split()
        self.bus_pid = int(pid)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        try:
            self._furnish(desktop)
        except BaseException:
            self.close()
            raise

    def _furnish(self, desktop):
        if desktop:
            self.spawn("openbox", "--sm-disable")
            # A loaded machine may take a while to start it.
            wait_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run("xprop", "-root"),
                       timeout=60, what="the window manager")
            self.spawn("xcompmgr")
            # It names the window it holds the screen's compositing selection with as it takes it.
            wait_until(lambda: self.run("xdotool", "search", "--name", "^xcompmgr$", check=False).strip(),
                       timeout=60, what="the compositing manager")
        # A root pixmap (_XROOTPMAP_ID) rather than a colour, set last: the compositing manager paints the
        # desktop from it, and follows its changes.
        self.run("hsetroot", "-solid", "#%02x%02x%02x" % DESKTOP_COLOUR)

    def region(self, x, y, width, height):
        """The screen's rectangle as (width, height, rgb bytes), read quickly (see ScreenReader)."""
        if getattr(self, "reader", None) is None:
            self.reader = ScreenReader(self.env["DISPLAY"])
        return self.reader.region(x, y, width, height)

    def resize_monitor(self, width, height):
        """Gives the server's one output (Xvfb's "screen") a mode of `width` x `height` and the screen that
        size, as a desktop does when a monitor beside it is unplugged or plugged back: the server tells
        its clients with a RandR screen change, from which GDK reads its monitors again."""
        mode = f"{width}x{height}"
        if not re.search(rf"^\s+{mode}\s", self.run("xrandr"), re.M):
            # A mode needs only its sizes here: Xvfb drives no screen.
            self.run("xrandr", "--newmode", mode, "10", str(width), str(width + 1), str(width + 2), str(width + 3),
                     str(height), str(height + 1), str(height + 2), str(height + 3))
            self.run("xrandr", "--addmode", "screen", mode)
        self.run("xrandr", "--output", "screen", "--mode", mode, "--fb", mode)

    def open_terminal(self, title):
        """An ordinary program's window (xterm) titled `title`, once it is shown: (its window id, its process)."""
        process = self.spawn("xterm", "-T", title)
        window_id = wait_until(lambda: self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                                                check=False).split(), what=f"the terminal {title}")[0]
        return window_id, process

    def spawn(self, *command):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def close(self):
        if getattr(self, "reader", None) is not None:
            self.reader.close()
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        try:
            os.kill(self.bus_pid, 15)
        except ProcessLookupError:
            pass

def pixel(shot, x, y):
    width, _, data = shot
    offset = (y * width + x) * 3
    return tuple(data[offset:offset + 3])


class Program:
    """lumora3d on a session, with its own data directory: a new one, or that of `home` (a folder from
    `new_home`, which the caller removes) so that a program can start again where another stopped."""

    def __init__(self, session, executable, extra_env=None, home=None):
        self.session = session
        self.owns_home = home is None
        self.home = home or new_home()
        self.data_dir = data_dir_of(self.home)
        # GTK and fontconfig keep caches for the whole process, which LeakSanitizer would report at exit.
        env = dict(session.env, XDG_DATA_HOME=self.home, XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   LUMORA_DESKTOP_TEST_CONTROL="1", ASAN_OPTIONS="detect_leaks=0")
        env.pop("TESSO_START_MODE", None)
        env.update(extra_env or {})
        self._install_url_handler(env)
        self.started = time.monotonic()
        self.process = subprocess.Popen([executable], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.messages = queue.Queue()
        self.milestones = {}
        self.stderr_lines = []
        threading.Thread(target=self._read_stdout, daemon=True).start()
        threading.Thread(target=self._read_stderr, daemon=True).start()
        self.next_id = 1

    def _install_url_handler(self, env):
        """Makes a recorder the desktop's default handler for web and mail addresses, so that what the
        program hands to the desktop can be read back from `opened_urls`."""
        self.opened_file = os.path.join(self.home, "opened-urls.txt")
        recorder = os.path.join(self.home, "record-url")
        with open(recorder, "w") as file:
            file.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened_file}"\n')
        os.chmod(recorder, 0o755)
        os.makedirs(os.path.join(self.home, "applications"), exist_ok=True)
        with open(os.path.join(self.home, "applications", "lumora-test-opener.desktop"), "w") as file:
            file.write("[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
                       f"Exec={recorder} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;"
                       "x-scheme-handler/mailto;\n")
        config = os.path.join(self.home, "config")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "mimeapps.list"), "w") as file:
            file.write("[Default Applications]\n" + "".join(
                f"x-scheme-handler/{scheme}=lumora-test-opener.desktop\n" for scheme in ("http", "https", "mailto")))
        env["XDG_CONFIG_HOME"] = config

    def opened_urls(self):
        try:
            with open(self.opened_file) as file:
                return file.read().split()
        except FileNotFoundError:
            return []

    def _read_stdout(self):
        for line in self.process.stdout:
            if line.startswith("lumora-test "):
                message = json.loads(line[len("lumora-test "):])
                if "milestone" in message:
                    self.milestones[(message["milestone"], message["window"])] = message["ms"]
                else:
                    self.messages.put(message)

    def _read_stderr(self):
        for line in self.process.stderr:
            self.stderr_lines.append(line)

    def wait_loaded(self, *labels):
        wait_until(lambda: all(("loaded", label) in self.milestones for label in labels),
                   what="the documents to load")

    def send(self, **request):
        """Sends a request without waiting for its answer; its id."""
        request["id"] = self.next_id
        self.next_id += 1
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        return request["id"]

    def receive(self, request_id, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            message = self.messages.get(timeout=max(deadline - time.monotonic(), 0.01))
            if message.get("id") == request_id:
                if not message["ok"]:
                    raise AssertionError(f"request {request_id} failed: {message.get('error')}")
                return message.get("value")

    def request(self, **request):
        return self.receive(self.send(**request))

    def evaluate(self, window, body):
        return self.request(eval=window, body=body)

    def invoke(self, window, command, args=None):
        """Calls a command from the document of `window` through the script message handler, the way the
        document's platform module does, and returns the reply it receives."""
        return self.evaluate(window, self.call_script("command", command, args))

    def framework(self, window, operation, args=None):
        """Runs a framework operation (window state, dialogs, the opener) from the document of `window`."""
        return self.evaluate(window, self.call_script("framework", operation, args))

    @staticmethod
    def call_script(key, name, args):
        return WAIT_FOR_RECEIVER + """
          const id = 900000 + Math.floor(Math.random() * 99999);
          return await new Promise((resolve) => {
            const previous = window.__lumoraDeliver;
            window.__lumoraDeliver = (message) => {
              if (message && message.kind === "reply" && message.id === id) {
                window.__lumoraDeliver = previous;
                resolve(message);
              } else if (previous) previous(message);
            };
            window.webkit.messageHandlers.lumora.postMessage({id, KEY: NAME, args: ARGS});
          });
        """.replace("KEY", key).replace("NAME", json.dumps(name)).replace("ARGS", json.dumps(args or {}))

    def stop(self):
        if self.process.poll() is not None and self.process.returncode not in (0, -signal.SIGTERM):
            # The program ended before the test stopped it: what it last said is why its test failed.
            sys.stderr.write(f"lumora3d ended by itself with {self.process.returncode}; its last words:\n"
                             + "".join(self.stderr_lines[-30:]))
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                stream.close()
            except OSError:
                pass
        if self.owns_home:
            shutil.rmtree(self.home, ignore_errors=True)

    def saved_position(self):
        """The display case's saved position as {"x", "y"}, or None."""
        try:
            with open(os.path.join(self.data_dir, "window_position.json")) as file:
                return json.load(file)
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def watch_display_case_appear(self, settle=1.0):
        """Every geometry the display case has while mapped, sampled from before its first map until it
        stands where its saved place says and `settle` seconds more, in the order seen."""
        pet = self.session.window("pet")
        seen = []

        def sample():
            g = self.session.geometry(pet)
            if g["mapped"] and (not seen or seen[-1] != g):
                seen.append(g)
            return seen and self.saved_position() == {k: seen[-1][k] for k in ("x", "y")}

        wait_until(sample, interval=0.005, timeout=60, what="the display case to appear and place itself")
        settled = time.monotonic() + settle
        while time.monotonic() < settled:
            sample()
        return seen

    def wait_display_case_placed(self, width=264, height=330, margin=24, timeout=60, at=None):
        """Waits until the display case has placed itself for good: `width` x `height` (single mode at
        the default factor), at the saved position, at least `margin` from the screen's edges (its first
        resize holds it only 18 from them), and at `at` ({"x", "y"}) when given, since the first resize
        may also save a place further in on its way; its geometry."""
        pet = self.session.window("pet")

        def placed():
            g = self.session.geometry(pet)
            inside = (margin <= g["x"] <= self.session.width - g["width"] - margin and
                      margin <= g["y"] <= self.session.height - g["height"] - margin)
            place = {"x": g["x"], "y": g["y"]}
            return g if ((g["width"], g["height"]) == (width, height) and inside and
                         self.saved_position() == place and at in (None, place)) else None
        return wait_until(placed, timeout=timeout, what="the display case to place itself")


def new_home():
    return tempfile.mkdtemp(prefix="lumora-desktop-")


def data_dir_of(home):
    return os.path.join(home, "com.tesso.desktop-display")
