"""The check behind `scripts/run --check`: starts the built program as `scripts/run` would (the desktop
program when there is a display, the browser shell otherwise) with a data folder of its own, confirms
that both windows' documents load and that one catalogue figure downloads through the running program
from the asset host that LUMORA_ASSET_RESOLVE and LUMORA_ASSET_CA_FILE name, then stops the program.
Exits 0 when all of that held; otherwise says what failed and exits 1.

Usage: python3 scripts/check_running_program.py <folder of the built executables>"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "desktop"))
from x_session import Program  # noqa: E402  (the desktop program driven through its test control)


class CheckFailed(Exception):
    pass


def smallest_downloadable_figure():
    with open(os.path.join(ROOT, "assets", "models", "manifest.json"), encoding="utf-8") as file:
        figures = json.load(file)["figures"]
    return min((f for f in figures if f["delivery"] == "downloadable"), key=lambda f: f["bytes"])


def download_arguments(figure):
    """The arguments of download_model_asset for the figure, addressed to the asset host of this run."""
    resolve = os.environ.get("LUMORA_ASSET_RESOLVE", "")
    host, _, rest = resolve.partition(":")
    port = rest.partition(":")[0]
    if not host or not port:
        raise CheckFailed("no asset host to download from: LUMORA_ASSET_RESOLVE is not host:port:address")
    return {"petId": figure["id"], "url": f"https://{host}:{port}{figure['download_path']}",
            "version": figure["asset_version"], "expectedSha256": figure["sha256"],
            "expectedBytes": figure["bytes"], "onProgress": {"channelId": 1}}


def confirm_downloaded(reply, figure):
    if not reply.get("ok"):
        raise CheckFailed(f"the download of {figure['id']} failed: {reply.get('error')}")
    with open(reply["result"], "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    if digest != figure["sha256"]:
        raise CheckFailed(f"the downloaded file {reply['result']} is not the catalogue's")
    print(f"  downloaded {figure['id']} ({figure['bytes']} bytes, SHA-256 verified) to {reply['result']}")


def wait_for(condition, what, timeout=60.0):
    deadline = time.monotonic() + timeout
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise CheckFailed(f"timed out waiting for {what}")
        time.sleep(0.05)
    return value


class BrowserShell:
    """lumora3d-browser, its pages fetched and its core called over HTTP as the pages would."""

    def __init__(self, executable, env):
        self.process = subprocess.Popen([executable], env=dict(env, LUMORA_BROWSER_PORT="0"),
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.output = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.output.append(line)

    def addresses(self):
        def found():
            if self.process.poll() is not None:
                raise CheckFailed("the browser shell ended at start: " + "".join(self.output))
            text = "".join(self.output)
            main, pet = (re.search(rf"{name}:\s+(\S+)", text) for name in ("control panel", "display case"))
            return main and pet and (main.group(1), pet.group(1))
        return wait_for(found, "the browser shell's page addresses")

    @staticmethod
    def fetch(url, data=None, headers=None):
        request = urllib.request.Request(url, data=data, headers=headers or {})
        with urllib.request.urlopen(request, timeout=30) as response:
            return response.read()

    def check_page(self, label, address):
        """The page with its bridge configuration, and every script and style sheet it names."""
        page = self.fetch(address).decode("utf-8")
        if 'id="lumora-bridge"' not in page:
            raise CheckFailed(f"the {label} page carries no bridge configuration")
        origin = re.match(r"https?://[^/]+", address).group(0)
        parts = re.findall(r'(?:src|href)="(/[^"]+\.(?:js|css))"', page)
        if not parts:
            raise CheckFailed(f"the {label} page names no script")
        for part in parts:
            if not self.fetch(origin + part):
                raise CheckFailed(f"{part} of the {label} page is empty")
        print(f"  {label}: {address} (the page and the {len(parts)} script and style files it names load)")

    def invoke(self, address, command, args):
        origin = re.match(r"https?://[^/]+", address).group(0)
        token = re.search(r"token=(\w+)", address).group(1)
        body = json.dumps({"command": command, "args": args, "window": "main"}).encode()
        return json.loads(self.fetch(origin + "/ipc/invoke", body, {
            "Content-Type": "application/json", "Origin": origin, "X-Lumora-Token": token}))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def check_browser_shell(bin_dir, env, figure):
    shell = BrowserShell(os.path.join(bin_dir, "lumora3d-browser"), env)
    try:
        main, pet = shell.addresses()
        shell.check_page("control panel", main)
        shell.check_page("display case", pet)
        confirm_downloaded(shell.invoke(main, "download_model_asset", download_arguments(figure)), figure)
    finally:
        shell.stop()


class CurrentDesktop:
    """The display this check runs on, as the desktop program's driver expects a session."""

    def __init__(self, env):
        self.env = env


def check_desktop_program(bin_dir, env, figure):
    program = Program(CurrentDesktop(env), os.path.join(bin_dir, "lumora3d"))
    try:
        try:
            program.wait_loaded("main", "pet")
        except AssertionError as error:
            raise CheckFailed(f"{error}: {''.join(program.stderr_lines)}") from error
        print("  control panel and display case: both documents loaded")
        confirm_downloaded(program.invoke("main", "download_model_asset", download_arguments(figure)), figure)
        program.send(tray="quit")
        wait_for(lambda: program.process.poll() is not None, "the program to quit")
    finally:
        program.stop()
        shutil.rmtree(program.home, ignore_errors=True)


def main():
    bin_dir = sys.argv[1]
    figure = smallest_downloadable_figure()
    data_home = tempfile.mkdtemp(prefix="lumora-run-check-")
    env = dict(os.environ, XDG_DATA_HOME=data_home)
    env.pop("TESSO_START_MODE", None)
    desktop = bool(env.get("DISPLAY") or env.get("WAYLAND_DISPLAY"))
    print(f"Checking the {'desktop program' if desktop else 'browser shell'} of {bin_dir}")
    try:
        (check_desktop_program if desktop else check_browser_shell)(bin_dir, env, figure)
    except (CheckFailed, AssertionError, OSError) as error:
        print(f"The check failed: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(data_home, ignore_errors=True)
    print("The check passed: both documents load and a download through the running program succeeds.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
