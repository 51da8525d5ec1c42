"""What the desktop program costs while it sits on the desktop, on a virtual X desktop with a window
manager and a compositor (as its tests run it): the time from start to each document's load and to the
first drawn figure; the RSS and PSS of its whole process tree (the program, its web process and its
network process) with both windows open; the processor time of the tree (percent of one core over 20 s)
with only the display case showing, in each state a user leaves it in (click-through off and on among
them; a VRM avatar, the test avatar imported as a custom figure, at rest beside the GLB figure, alone
and six in the showcase, at rest and drawing effects beside six GLB figures); and the tree's PSS with both windows open after 50 figure changes.
Usage: desktop_footprint.py <path of lumora3d>"""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from x_session import Program, XSession, wait_until  # noqa: E402


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except OSError:
                pass
    found, pending = [], [root]
    while pending:
        pid = pending.pop()
        found.append(pid)
        pending.extend(children.get(pid, []))
    return found


def footprint_kib(pid):
    values = {}
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            for line in rollup:
                name, _, rest = line.partition(":")
                if name in ("Rss", "Pss", "Private_Clean", "Private_Dirty"):
                    values[name] = int(rest.split()[0])
        with open(f"/proc/{pid}/comm") as comm:
            values["name"] = comm.read().strip()
    except OSError:
        return None
    return values


MEASURE_SECONDS = 20
# Each of the paired measurements of click-through.
PAIRED_SECONDS = 10
# Long enough for the display case to follow a stored change and for a fit or a new figure to finish.
SETTLE_SECONDS = 4
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")
BUNDLED_FIGURES = ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper", "tiny-orbit-rover-buddy",
                   "tiny-orbit-star-signal", "tiny-orbit-comet-courier", "tiny-orbit-solar-gardener"]


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except OSError:
        return 0


def tree_cpu_percent(root, seconds=MEASURE_SECONDS):
    """Percent of one core the process tree under `root` used over the next `seconds`."""
    pids = descendants(root)
    before = {pid: cpu_ticks(pid) for pid in pids}
    time.sleep(seconds)
    used = sum(cpu_ticks(pid) - before.get(pid, 0) for pid in descendants(root))
    return 100.0 * used / TICKS_PER_SECOND / seconds


def tree_pss_mib(root):
    return sum(row["Pss"] for row in map(footprint_kib, descendants(root)) if row and "Pss" in row) / 1024


def change_settings(program, changes=None, figure=None, taken_by="pet"):
    """Changes the settings in the control panel's store and saves them, as its controls do (`figure`:
    the id of a figure to show), and waits until the window `taken_by` has taken the change (a hidden
    display case reads the settings only when WebKit lets its timers run)."""
    program.evaluate("main", """
      const store = window.__lumoraTest.settings;
      if (FIGURE !== null) store.getState().setCurrentPet(window.__lumoraTest.catalogue.displayFigureById(FIGURE));
      store.setState(CHANGES);
      await store.getState()._saveSettingsNow();
    """.replace("FIGURE", json.dumps(figure)).replace("CHANGES", json.dumps(changes or {})))
    wanted = dict(changes or {}, **({"currentPetId": figure} if figure else {}))
    wait_until(lambda: program.evaluate(taken_by, """
      const state = window.__lumoraTest.settings.getState();
      return Object.entries(WANTED).every(([key, value]) => JSON.stringify(state[key]) === JSON.stringify(value));
    """.replace("WANTED", json.dumps(wanted))), what=f"the {taken_by} window to take {wanted}")


REPO_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
NODE = os.path.join(REPO_ROOT, "build", "node", "bin", "node")


def import_vrm_figures(program, folder, kinds):
    """Writes the test avatar of each of `kinds` (see tests/e2e/vrm_fixtures.mjs) and imports it as a
    custom figure through the commands the import wizard calls; the new figures' ids, once both windows'
    catalogues know them."""
    ids = []
    for index, kind in enumerate(kinds):
        source = os.path.join(folder, f"avatar-{index}.glb")
        subprocess.run([NODE, os.path.join(REPO_ROOT, "tests", "e2e", "vrm_fixtures.mjs"), kind, source], check=True)
        staged = program.invoke("main", "import_custom_model", {"sourcePath": source})
        if not staged.get("ok"):
            raise RuntimeError(f"importing the {kind} avatar failed: {staged.get('error')}")
        saved = program.invoke("main", "save_custom_figure_metadata", {
            "operationId": staged["result"]["operationId"], "name": f"Avatar {index + 1}", "description": "", "displayConfig": {}})
        if not saved.get("ok"):
            raise RuntimeError(f"saving the {kind} avatar failed: {saved.get('error')}")
        ids.append(saved["result"]["id"])
    for window in ("main", "pet"):
        wait_until(lambda: program.evaluate(window, """
          return IDS.every((id) => window.__lumoraTest.catalogue.displayFigureById(id) !== undefined);
        """.replace("IDS", json.dumps(ids))), timeout=60, what=f"the {window} window to know the imported avatars")
    return ids


def scene_frames(program):
    """Frames the display case's scene has drawn so far."""
    return program.evaluate("pet", "return window.__lumoraTest.sceneFramesDrawn()")


def first_figure_ms(program):
    """Milliseconds from the program's start to the first frame that drew a figure."""
    def mark():
        return program.evaluate("pet", """
          const [entry] = performance.getEntriesByName("lumora-first-figure");
          return entry ? performance.timeOrigin + entry.startTime : null;
        """)
    drawn_at_epoch_ms = wait_until(mark, timeout=60, interval=0.1, what="the first figure")
    started_epoch_ms = (time.time() - (time.monotonic() - program.started)) * 1000
    return drawn_at_epoch_ms - started_epoch_ms


def main():
    executable = os.path.abspath(sys.argv[1])
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        first_figure = first_figure_ms(program)
        program.invoke("pet", "get_local_model_path", {"petId": "tiny-orbit-default"})
        time.sleep(5)  # let both documents settle
        pid = program.process.pid
        rows = [row for row in map(footprint_kib, descendants(pid)) if row and "Rss" in row]
        for row in rows:
            print(f"  {row['name']:<24} RSS {row['Rss'] / 1024:7.1f} MiB   PSS {row['Pss'] / 1024:7.1f} MiB")
        print(f"  {'process tree':<24} RSS {sum(r['Rss'] for r in rows) / 1024:7.1f} MiB   "
              f"PSS {sum(r['Pss'] for r in rows) / 1024:7.1f} MiB")
        for milestone, window in sorted(program.milestones):
            print(f"  {window}: {milestone} after {program.milestones[(milestone, window)]} ms")
        print(f"  pet: first figure drawn after {first_figure:.0f} ms")

        def measure(label, changes=None, taken_by="pet"):
            if changes:
                change_settings(program, changes, taken_by=taken_by)
            time.sleep(SETTLE_SECONDS)
            frames_before = scene_frames(program)
            percent = tree_cpu_percent(pid)
            frames = (scene_frames(program) - frames_before) / MEASURE_SECONDS
            print(f"  {label:<58} {percent:6.1f} % of one core, {frames:4.1f} frames/s")
            return percent

        # Both windows are open after the start; first the display case alone.
        program.framework("main", "window.hide")
        def click_through_cost(label, changes):
            """What click-through adds in the state `changes` make: off and on in turn, three times each,
            since the difference is smaller than what one state's figure varies by from run to run."""
            change_settings(program, changes)
            figures = {False: [], True: []}
            for _ in range(3):
                for on in (False, True):
                    change_settings(program, {"displayClickThrough": on})
                    time.sleep(SETTLE_SECONDS)
                    figures[on].append(tree_cpu_percent(pid, PAIRED_SECONDS))
            off, on = (sum(figures[state]) / len(figures[state]) for state in (False, True))
            change_settings(program, {"displayClickThrough": False})
            print(f"  click-through, {label:<44} {off:6.1f} % off, {on:6.1f} % on ({on - off:+.1f} %)")
            return on - off

        rest = measure("single view at rest (auto-rotation and effects off)",
                       {"autoRotate": False, "autoRotatePreferenceSet": True, "displayEffectEnabled": False})
        # Click-through reads the drawn picture back after frames: nothing at rest, a few reads a
        # second while the figure turns.
        rest_through = click_through_cost("at rest", {})
        defaults = {}
        for budget in ("smooth", "balanced", "saver"):
            defaults[budget] = measure(f'defaults (auto-rotation and effects on) under "{budget}"',
                                       {"autoRotate": True, "displayEffectEnabled": True, "displayFrameBudget": budget})
        turning_through = click_through_cost('defaults under "balanced"', {"displayFrameBudget": "balanced"})
        showcase_rest = {"autoRotate": False, "displayEffectEnabled": False, "displayFrameBudget": "balanced",
                         "displayMode": "showcase"}
        showcase_at_rest = measure("showcase at rest (auto-rotation and effects off)",
                                   dict(showcase_rest, showcasePetIds=BUNDLED_FIGURES))
        change_settings(program, {"displayMode": "single"})

        # The same states with VRM avatars: one as the figure shown, then six side by side.
        with tempfile.TemporaryDirectory(prefix="lumora-bench-vrm-") as folder:
            avatars = import_vrm_figures(program, folder, ["vrm1", "vrm0"] * 3)
        glb_at_rest = measure("GLB figure at rest (auto-rotation and effects off)",
                              {"autoRotate": False, "displayEffectEnabled": False, "displayFrameBudget": "balanced"})
        change_settings(program, figure=avatars[0])
        vrm_at_rest = measure("VRM figure at rest, same conditions")
        vrm_showcase = measure("showcase of six VRM figures at rest, balanced",
                               dict(showcase_rest, showcasePetIds=avatars))
        # Whether six avatars still draw at the budget's rate: the showcase drawing its effects at that rate,
        # six GLB figures beside six avatars.
        showcase_drawing = dict(showcase_rest, displayEffectEnabled=True)
        measure("showcase of six GLB figures with effects, balanced", dict(showcase_drawing, showcasePetIds=BUNDLED_FIGURES))
        measure("showcase of six VRM figures with effects, balanced", dict(showcase_drawing, showcasePetIds=avatars))
        change_settings(program, {"displayMode": "single", "displayEffectEnabled": False}, figure=BUNDLED_FIGURES[0])
        print(f"  a VRM figure at rest costs {vrm_at_rest - glb_at_rest:+.1f} % of one core more than a GLB figure; "
              f"six in the showcase {vrm_showcase - showcase_at_rest:+.1f} % more than six GLB figures")
        program.request(tray="hide_pet")
        # The music is the user's own choice and plays on while the windows are hidden; the display
        # case's share is the figure without it.
        hidden = measure("display case hidden (music off)", {"backgroundMusicEnabled": False}, taken_by="main")
        measure("display case hidden (music on)", {"backgroundMusicEnabled": True}, taken_by="main")
        print(f'  "balanced" costs {100 * defaults["balanced"] / max(defaults["smooth"], 0.01):.0f} % of "smooth"; '
              f"at rest {rest:.1f} %, hidden {hidden:.1f} %")
        print(f"  click-through adds {rest_through:+.1f} % of one core at rest, "
              f'{turning_through:+.1f} % under "balanced" while the figure turns')

        program.request(tray="show_pet")
        program.request(tray="show_main")
        time.sleep(SETTLE_SECONDS)
        before = tree_pss_mib(pid)
        for change in range(50):
            figure = BUNDLED_FIGURES[change % len(BUNDLED_FIGURES)]
            change_settings(program, figure=figure)
            time.sleep(1)
        time.sleep(SETTLE_SECONDS)
        after = tree_pss_mib(pid)
        print(f"  PSS with both windows: {before:.1f} MiB, after 50 figure changes {after:.1f} MiB "
              f"({100 * (after - before) / before:+.1f} %)")
        program.stop()
    finally:
        session.close()


if __name__ == "__main__":
    main()
