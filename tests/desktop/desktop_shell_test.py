"""lumora3d on a real X desktop (Xvfb, openbox, xcompmgr, a session bus): its windows as the window
manager and the screen show them, the bridge from both documents, the asset scheme, the tray on the
session bus, closing and quitting. Usage: desktop_shell_test.py <path of lumora3d>"""

import os
import queue
import re
import signal
import subprocess
import sys
import unittest

from x_session import (DESKTOP_COLOUR, SCREEN_HEIGHT, SCREEN_WIDTH, WAIT_FOR_RECEIVER, Program, XSession, pixel,
                       wait_until)

EXECUTABLE = None
session = None


def setUpModule():
    global session
    session = XSession()


def tearDownModule():
    session.close()


def near(colour, expected, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def choose_file(program, request_id, path):
    """Answers the open file dialog with `path`; the reply to the request that opened it."""
    def reply(_dialog):
        try:
            return program.receive(request_id, timeout=10)
        except queue.Empty:
            return None
    return session.choose_file(path, reply)


def web_processes_of(program):
    """The pids of the program's web processes (one at start; the documents loaded again after a crash may
    each have their own)."""
    pid = program.process.pid
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/children") as children:
                for child in children.read().split():
                    with open(f"/proc/{child}/comm") as comm:
                        if comm.read().strip() == "WebKitWebProces":
                            found.append(int(child))
        except OSError:
            continue
    return found


def web_process_of(program):
    """The pid of the program's web process, or None while it has none."""
    return next(iter(web_processes_of(program)), None)


def answers(program, window):
    try:
        return program.evaluate(window, "return window.__lumoraTest !== undefined")
    except AssertionError:
        return False


class DesktopShellTest(unittest.TestCase):
    def start(self, **env):
        program = Program(session, EXECUTABLE, extra_env=env)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        # The display case's document sizes, places and then shows it; tests begin once it has.
        program.wait_display_case_placed()
        return program

    def test_windows_as_the_desktop_shows_them(self):
        program = self.start()
        pet, main = session.window("pet"), session.window("main")

        # The display case: 264 x 330 (single mode at the default size) in the bottom-right corner,
        # borderless, above other windows, without a taskbar entry, with an alpha channel.
        geometry = program.wait_display_case_placed()
        self.assertGreater(geometry["x"], SCREEN_WIDTH - 400)
        self.assertGreater(geometry["y"], SCREEN_HEIGHT - 400)
        self.assertTrue(geometry["mapped"])
        self.assertEqual(geometry["depth"], 32)
        self.assertRegex(session.prop(pet, "_MOTIF_WM_HINTS"), r"= 0x2, 0x0,")
        state = session.prop(pet, "_NET_WM_STATE")
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
        self.assertEqual(session.prop(pet, "_NET_FRAME_EXTENTS").split("=")[-1].strip(), "0, 0, 0, 0")

        # The control panel: framed by the window manager, 1200 x 800, and the focused window.
        main_geometry = session.geometry(main)
        self.assertEqual((main_geometry["width"], main_geometry["height"]), (1200, 800))
        left, right, top, bottom = map(int, session.prop(main, "_NET_FRAME_EXTENTS").split("=")[-1].split(","))
        self.assertGreater(top, 0)
        wait_until(lambda: session.active_window() == int(main), what="the control panel to have the focus")

        # Where the display case's document draws nothing, the desktop shows through (its bottom-right
        # corner lies outside the control panel), once the web view has drawn its first frame.
        corner = lambda: pixel(session.screenshot(), geometry["x"] + geometry["width"] - 6,
                               geometry["y"] + geometry["height"] - 6)
        wait_until(lambda: near(corner(), DESKTOP_COLOUR), timeout=10, what="the desktop to show through")
        program.stop()

    def test_a_webgl_canvas_in_the_control_panel_reaches_the_screen(self):
        # The panel is painted without accelerated compositing; the import wizard's preview and its
        # thumbnail are WebGL canvases and must still be drawn and read back there.
        program = self.start()
        read_back = program.evaluate("main", """
          const canvas = document.createElement("canvas");
          canvas.width = canvas.height = 120;
          canvas.style.cssText = "position: fixed; left: 40px; top: 200px; z-index: 10000";
          document.body.append(canvas);
          const gl = canvas.getContext("webgl2", { alpha: true, antialias: true, preserveDrawingBuffer: true });
          gl.clearColor(1, 0, 0, 1);
          gl.clear(gl.COLOR_BUFFER_BIT);
          const colour = new Uint8Array(4);
          gl.readPixels(60, 60, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, colour);
          return Array.from(colour);""")
        self.assertEqual(read_back, [255, 0, 0, 255])
        main = session.geometry(session.window("main"))
        wait_until(lambda: near(pixel(session.screenshot(), main["x"] + 100, main["y"] + 260), (255, 0, 0)),
                   timeout=10, what="the canvas's red on the screen")

    def test_each_document_calls_the_core_and_reads_only_scoped_files(self):
        program = self.start()
        model = os.path.join(program.data_dir, "models", "tiny-orbit-default", "model.glb")
        os.makedirs(os.path.dirname(model))
        with open(model, "wb") as file:
            file.write(b"glTF" + bytes(96))
        for window in ("pet", "main"):
            with self.subTest(window=window):
                reply = program.invoke(window, "get_local_model_path", {"petId": "tiny-orbit-default"})
                self.assertEqual(reply, {"kind": "reply", "id": reply["id"], "ok": True, "result": model})
                refused = program.invoke(window, "get_local_model_path", {"petId": "../x"})
                self.assertFalse(refused["ok"])
                self.assertEqual(program.evaluate(window, "return window.__lumoraWindowLabel"), window)

        reads = program.evaluate("pet", """
          const read = (path) => fetch("asset://localhost/" + encodeURIComponent(path))
            .then(async (r) => [r.status, (await r.arrayBuffer()).byteLength], (e) => String(e));
          return {inside: await read(MODEL), outside: await read("/etc/hostname"),
                  escaping: await read(MODEL + "/../../../../../../etc/hostname")};
        """.replace("MODEL", f'"{model}"'))
        self.assertEqual(reads, {"inside": [200, 100], "outside": [403, 9], "escaping": [403, 9]})

        # The policy arrives as a response header and is enforced: no eval.
        self.assertEqual(program.evaluate("main", "try { eval('1'); return 'ran'; } catch (e) { return e.name; }"),
                         "EvalError")

    def test_events_reach_every_document(self):
        program = self.start()
        figure = "user-0b5f9a52-3f8e-4d4c-9a55-2f3c1a7e6d10"
        os.makedirs(os.path.join(program.data_dir, "custom-models", figure))
        listen = WAIT_FOR_RECEIVER + """
          window.__heard = [];
          const previous = window.__lumoraDeliver;
          window.__lumoraDeliver = (message) => {
            if (message && message.kind === "event") window.__heard.push(message);
            if (previous) previous(message);
          };
          return true"""
        for window in ("pet", "main"):
            program.evaluate(window, listen)
        self.assertTrue(program.invoke("main", "delete_custom_figure", {"id": figure})["ok"])
        for window in ("pet", "main"):
            heard = wait_until(lambda: program.evaluate(window, "return window.__heard"), what="the event")
            self.assertEqual(heard, [{"kind": "event", "event": "custom-figures-changed", "payload": None}])

    def test_window_operations_in_physical_pixels_and_monitors(self):
        program = self.start()
        pet = session.window("pet")
        self.assertIsNone(program.framework("pet", "window.setPosition", {"x": 100, "y": 120})["result"])
        wait_until(lambda: session.geometry(pet)["x"] == 100, what="the display case to move")
        self.assertEqual(session.geometry(pet)["y"], 120)
        state = wait_until(lambda: (lambda s: s if s["position"] == {"x": 100, "y": 120} else None)(
            program.framework("pet", "window.state")["result"]), what="the state to follow")
        self.assertEqual((state["size"], state["scaleFactor"], state["visible"], state["alwaysOnTop"]),
                         ({"width": 264, "height": 330}, 1, True, True))
        self.assertEqual(program.framework("main", "monitor.primary")["result"],
                         {"position": {"x": 0, "y": 0}, "size": {"width": SCREEN_WIDTH, "height": SCREEN_HEIGHT},
                          "workArea": {"position": {"x": 0, "y": 0},
                                       "size": {"width": SCREEN_WIDTH, "height": SCREEN_HEIGHT}},
                          "scaleFactor": 1, "name": "screen"})
        refused = program.framework("main", "window.setTitle", {"title": "x"})
        self.assertEqual((refused["ok"], refused["error"]), (False, "Operation not permitted: window.setTitle"))

    def test_framework_arguments_of_the_wrong_type_are_refused_and_the_program_goes_on(self):
        program = self.start()
        for window, operation, args, error in (
                ("main", "dialog.open", {"title": 3},
                 "invalid args for operation `dialog.open`: `title` must be a string, found the number 3"),
                ("main", "dialog.open", {"filters": [{"name": 1, "extensions": []}]},
                 "invalid args for operation `dialog.open`: `filters[0].name` must be a string, found the number 1"),
                ("pet", "window.setAlwaysOnTop", {"value": "yes"},
                 "invalid args for operation `window.setAlwaysOnTop`: `value` must be a boolean, found a string"),
                ("pet", "window.setPosition", {"x": None, "y": 1},
                 "invalid args for operation `window.setPosition`: `x` is missing")):
            with self.subTest(operation=operation, args=args):
                reply = program.framework(window, operation, args)
                self.assertEqual((reply["ok"], reply["error"]), (False, error))
        self.assertIsNone(program.process.poll())
        self.assertEqual(program.framework("pet", "window.state")["result"]["label"], "pet")

    def test_alert_and_confirm_are_answered_by_native_boxes(self):
        program = self.start()
        for keys, expected in ((["Return"], True), (["Escape"], False)):
            with self.subTest(keys=keys):
                asked = program.send(eval="main", body="return confirm('移除这个手办？')")
                session.answer(session.dialog(), *keys)
                self.assertEqual(program.receive(asked), expected)
        told = program.send(eval="pet", body="alert('已保存'); return 'after'")
        session.answer(session.dialog(), "Return")
        self.assertEqual(program.receive(told), "after")

    def test_the_open_dialog_returns_the_chosen_file(self):
        program = self.start()
        chosen = os.path.join(program.home, "Figure One.glb")
        with open(chosen, "wb") as file:
            file.write(b"glTF")
        opened = program.send(eval="main", body=program.call_script(
            "framework", "dialog.open", {"filters": [{"name": "GLB", "extensions": ["glb"]}]}))
        self.assertEqual(choose_file(program, opened, chosen)["result"], chosen)
        cancelled = program.send(eval="main", body=program.call_script("framework", "dialog.save", {}))
        session.answer(session.dialog(), "Escape")
        self.assertIsNone(program.receive(cancelled)["result"])

    def test_addresses_go_to_the_default_handler_by_their_scheme(self):
        program = self.start()
        self.assertTrue(program.framework("main", "opener.openUrl", {"url": "https://example.com/update"})["ok"])
        refused = program.framework("main", "opener.openUrl", {"url": "file:///etc/hostname"})
        self.assertEqual(refused["error"], "Opening this address is not allowed: file:///etc/hostname")

        # A click on a link to _blank opens it with the desktop; the document stays where it is.
        program.evaluate("main", """
          const link = document.createElement("a");
          link.href = "https://example.com/news"; link.target = "_blank"; link.textContent = "news";
          link.style.cssText = "position: fixed; inset: 0; display: block; z-index: 9";
          document.body.append(link);
          return true""")
        main = session.geometry(session.window("main"))
        session.run("xdotool", "mousemove", "--sync", str(main["x"] + 600), str(main["y"] + 400), "click", "1")
        wait_until(lambda: len(program.opened_urls()) == 2, what="the link to be opened")
        self.assertEqual(program.opened_urls(), ["https://example.com/update", "https://example.com/news"])
        self.assertEqual(program.evaluate("main", "return location.href"), "lumora://localhost/main")

    def test_closing_the_control_panel_hides_it_and_the_tray_brings_it_back(self):
        program = self.start()
        main = session.window("main")
        wait_until(lambda: session.geometry(main)["mapped"], what="the control panel to show")
        before = session.geometry(main)
        session.run("wmctrl", "-i", "-c", main)
        wait_until(lambda: not session.geometry(main)["mapped"], what="the control panel to hide")
        self.assertIsNone(program.process.poll())
        self.assertTrue(session.geometry(session.window("pet"))["mapped"])

        program.request(tray="show_main")
        wait_until(lambda: session.geometry(main)["mapped"], what="the control panel to come back")
        after = session.geometry(main)
        self.assertEqual((after["x"], after["y"], after["width"], after["height"]),
                         (before["x"], before["y"], before["width"], before["height"]))

    def test_a_crashed_web_process_gives_way_to_a_new_one_with_both_documents(self):
        program = self.start()
        web = web_process_of(program)
        os.kill(web, signal.SIGKILL)
        wait_until(lambda: web_process_of(program) not in (None, web), timeout=30, what="a new web process")
        for window in ("pet", "main"):
            wait_until(lambda: answers(program, window), timeout=60, what=f"the {window} document to answer again")
        self.assertIsNone(program.process.poll(), program.stderr_lines)
        self.assertTrue(session.geometry(session.window("pet"))["mapped"])
        told = "".join(program.stderr_lines)
        for window in ("pet", "main"):
            self.assertIn(f"The web process of the {window} window crashed; its document is loaded again", told)

    def test_a_crash_leaves_a_hidden_display_case_hidden_and_a_second_crash_soon_after_leaves_it_blank(self):
        program = self.start()
        pet = session.window("pet")
        program.request(tray="hide_pet")
        wait_until(lambda: not session.geometry(pet)["mapped"], what="the display case to hide")
        web = web_process_of(program)
        os.kill(web, signal.SIGKILL)
        wait_until(lambda: "".join(program.stderr_lines).count("its document is loaded again") == 2,
                   what="both documents to be loaded again")
        wait_until(lambda: answers(program, "pet"), timeout=60, what="the display case's document to answer again")
        # Its start has placed the case and asked to show it, which leaves it as the user left it.
        wait_until(lambda: "The pet window stays hidden as its document starts" in "".join(program.stderr_lines),
                   timeout=60, what="the start of the reloaded document to ask to show the case")
        self.assertFalse(session.geometry(pet)["mapped"])

        wait_until(lambda: answers(program, "main"), timeout=60, what="the control panel's document to answer again")
        for again in web_processes_of(program):
            os.kill(again, signal.SIGKILL)
        wait_until(lambda: "".join(program.stderr_lines).count("again right after its reload; the window stays blank")
                   == 2, what="both windows to be left blank")
        self.assertEqual("".join(program.stderr_lines).count("its document is loaded again"), 2)
        self.assertIsNone(program.process.poll(), program.stderr_lines)
        self.assertFalse(session.geometry(pet)["mapped"])

    def test_tray_items_act_on_the_windows_and_quit_ends_the_program(self):
        program = self.start()
        pet = session.window("pet")
        program.request(tray="hide_pet")
        wait_until(lambda: not session.geometry(pet)["mapped"], what="the display case to hide")
        program.request(tray="hide_pet")  # already hidden: nothing happens
        program.request(trayClick=True)
        wait_until(lambda: session.geometry(pet)["mapped"], what="the display case to show")
        program.request(tray="hide_pet")
        wait_until(lambda: not session.geometry(pet)["mapped"], what="the display case to hide")
        program.request(tray="show_pet")
        wait_until(lambda: session.geometry(pet)["mapped"], what="the display case to show")
        self.assertTrue(session.geometry(session.window("main"))["mapped"])  # hideMain is false
        program.process.stdin.write('{"id": 99, "tray": "quit"}\n')
        program.process.stdin.flush()
        self.assertEqual(program.process.wait(timeout=20), 0)

    def test_the_tray_menu_is_published_on_the_session_bus(self):
        program = self.start()

        def call(destination, path, method, *args, check=True):
            # "--" ends gdbus's own options, so that an argument such as -1 is not taken for one.
            return session.run("gdbus", "call", "--session", "--dest", destination, "--object-path", path,
                               "--method", method, "--", *args, check=check)

        bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus")
        names = re.findall(r"'(:[0-9.]+)'", call(*bus, "org.freedesktop.DBus.ListNames"))

        def owner_pid(name):  # a connection may have gone meanwhile
            found = re.search(r"\(uint32 (\d+),\)",
                              call(*bus, "org.freedesktop.DBus.GetConnectionUnixProcessID", name, check=False))
            return int(found.group(1)) if found else None

        item = "/org/ayatana/NotificationItem/lumora3d"
        ours = [name for name in names if owner_pid(name) == program.process.pid]
        published = [name for name in ours if "Lumora3D" in call(name, item, "org.freedesktop.DBus.Properties.Get",
                                                                    "org.kde.StatusNotifierItem", "Title", check=False)]
        self.assertEqual(len(published), 1, "the tray item with its title is not on the session bus")

        layout = call(published[0], item + "/Menu", "com.canonical.dbusmenu.GetLayout", "0", "-1", "@as []")
        entries = re.findall(r"\((\d+), \{([^}]*)\}, @av \[\]\)", layout)
        labels = []
        for _, properties in entries:
            label = re.search(r"'label': <'([^']*)'>", properties)
            labels.append(label.group(1) if label else
                          "separator" if "'type': <'separator'>" in properties else "?")
        self.assertEqual(labels, ["显示展柜", "隐藏展柜", "打开控制面板", "separator", "退出"])

        # Choosing "隐藏展柜" through the menu's own bus interface, as a tray host does, hides the display case.
        pet = session.window("pet")
        call(published[0], item + "/Menu", "com.canonical.dbusmenu.Event", entries[1][0], "clicked", "<0>", "0")
        wait_until(lambda: not session.geometry(pet)["mapped"], what="the display case to hide")

    def test_pet_mode_shows_only_the_display_case(self):
        program = self.start(TESSO_START_MODE="PET")
        pet = session.window("pet")
        wait_until(lambda: session.geometry(pet)["mapped"], what="the display case to show")
        # The control panel is never shown, so GTK has not even made its X window.
        self.assertFalse([w for w in session.program_windows("main") if session.geometry(w)["mapped"]])
        wait_until(lambda: session.active_window() == int(pet), what="the display case to have the focus")
        self.assertTrue(program.invoke("pet", "get_local_model_path", {"petId": "tiny-orbit-default"})["ok"])

    def test_exit_app_from_a_document_ends_the_program_with_code_0(self):
        program = self.start()
        program.process.stdin.write('{"id": 1, "eval": "main", "body": "window.webkit.messageHandlers.lumora.'
                                    'postMessage({id: 1, command: \\"exit_app\\", args: {}}); return 1"}\n')
        program.process.stdin.flush()
        self.assertEqual(program.process.wait(timeout=20), 0)


class WithoutDisplayTest(unittest.TestCase):
    def test_the_program_stops_saying_that_building_the_application_failed(self):
        env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        ended = subprocess.run([EXECUTABLE], env=dict(env, ASAN_OPTIONS="detect_leaks=0"), capture_output=True,
                               text=True, timeout=60)
        self.assertEqual(ended.returncode, 1)
        self.assertIn("Lumora3D: building the application failed: no display to open", ended.stderr)


class WithoutAlphaVisualTest(unittest.TestCase):
    def test_the_display_case_falls_back_to_opaque(self):
        bare = XSession(desktop=False, composite=False)
        self.addCleanup(bare.close)
        program = Program(bare, EXECUTABLE)
        self.addCleanup(program.stop)
        program.wait_loaded("pet", "main")
        self.assertEqual(bare.geometry(bare.window("pet"))["depth"], 24)
        self.assertTrue(program.invoke("pet", "get_local_model_path", {"petId": "tiny-orbit-default"})["ok"])
        self.assertTrue(any("drawn opaque" in line for line in program.stderr_lines))


if __name__ == "__main__":
    EXECUTABLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
