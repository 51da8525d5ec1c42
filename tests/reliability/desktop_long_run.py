"""A day on the desktop, compressed: the desktop program on a virtual X desktop with a window manager and
a compositor, used as a user uses it over a day while the background music plays. Once a second the
control panel saves a settings change (auto-rotation on and off, the display case's size back and forth);
every half minute the figure changes; every ten minutes the showcase is on for three; every fifteen
minutes the control panel is closed with its close button for five and opened again from the tray, and
while it is closed the display case is hidden and shown from the tray.

Every minute the proportional memory (PSS) and the open descriptors of the whole process tree are read
from /proc, with the program's, its web process's and its network process's share, and written to a CSV
file as they come (so an interrupted run keeps what it measured). The run is judged from minute 30 on:
the tree's PSS over the last hour (its mean over the last half hour, one whole cycle of the day, against
that of the half hour an hour earlier) must grow by under 2 %, and the tree's usual (median) count of
descriptors in the last hour must not exceed the usual count before it. Exits with 1 when either fails,
the display case stopped answering, the web process crashed (its replacement starts afresh, so the run
would show nothing) or more than 1 % of the steps did not finish in time.
Usage: desktop_long_run.py <path of lumora3d> [minutes] [csv file]   (180 minutes unless told)"""

import csv
import json
import os
import queue
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))
sys.path.insert(0, os.path.join(HERE, "..", "benchmarks"))
from x_session import Program, XSession, wait_until  # noqa: E402
from desktop_footprint import BUNDLED_FIGURES, descendants, footprint_kib  # noqa: E402

JUDGED_FROM_MINUTE = 30
LAST_HOUR = 60
# The day repeats itself every half hour (the showcase's ten minutes and the panel's fifteen): a moment of
# the run is the mean of the half hour up to it, which holds every phase of the day once.
WINDOW = 30  # minutes
GROWTH_LIMIT = 2  # percent over the last hour
MISSED_SHARE = 0.01  # of the steps, at most, that may not finish in time
# The two records the settings alternate between: both windows follow, and the display case resizes.
ALTERNATING_SETTINGS = [
    {"autoRotate": False, "autoRotatePreferenceSet": True, "windowSize": 1.0, "singleWindowSize": 1.0},
    {"autoRotate": True, "autoRotatePreferenceSet": True, "windowSize": 1.1, "singleWindowSize": 1.1},
]
FIGURE_EVERY = 30  # seconds
SHOWCASE_EVERY, SHOWCASE_FOR = 600, 180
PANEL_EVERY, PANEL_CLOSED_FOR = 900, 300
TRAY_EVERY = 30  # seconds, while the panel is closed: the display case hidden or shown again
ROLES = {"lumora3d": "program", "WebKitWebProces": "web process", "WebKitNetworkPr": "network process"}


def descriptors(pid):
    try:
        return len(os.listdir(f"/proc/{pid}/fd"))
    except OSError:
        return 0


def sample(root):
    """The tree's PSS and private memory (MiB) and descriptors, and each role's PSS (MiB). The private
    memory is what other programs mapping the same libraries (WebKit's, on a machine running tests
    beside the run) leave alone, while they lower the tree's share of those libraries in its PSS."""
    row = {"tree PSS": 0.0, "tree private": 0.0, "tree descriptors": 0, **{role: 0.0 for role in ROLES.values()}}
    for pid in descendants(root):
        found = footprint_kib(pid)
        if not found or "Pss" not in found:
            continue
        row["tree PSS"] += found["Pss"] / 1024
        row["tree private"] += (found["Private_Clean"] + found["Private_Dirty"]) / 1024
        row["tree descriptors"] += descriptors(pid)
        role = ROLES.get(found["name"])
        if role:
            row[role] += found["Pss"] / 1024
    return row


class Day:
    """The user's doings, one step a second, from the start of the run."""

    def __init__(self, program):
        self.program = program
        self.panel_open = True
        self.pet_shown = True
        self.steps = 0
        self.missed = 0

    def save(self, changes=None, figure=None):
        self.program.evaluate("main", """
          const store = window.__lumoraTest.settings;
          if (FIGURE !== null) store.getState().setCurrentPet(window.__lumoraTest.catalogue.displayFigureById(FIGURE));
          store.setState(CHANGES);
          await store.getState()._saveSettingsNow();
        """.replace("FIGURE", json.dumps(figure)).replace("CHANGES", json.dumps(changes or {})))

    def close_panel(self):
        # The close button: the window manager asks the window to close, as a click on its title bar does.
        main = self.program.session.window("main")
        self.program.session.run("wmctrl", "-i", "-c", main)
        wait_until(lambda: not self.program.session.geometry(main)["mapped"], what="the control panel to close")
        self.panel_open = False

    def open_panel(self):
        self.program.request(tray="show_main")
        wait_until(lambda: self.program.evaluate("main", "return window.__lumoraTest !== undefined"),
                   timeout=30, what="the reopened control panel's document")
        if not self.pet_shown:
            self.program.request(tray="show_pet")
            self.pet_shown = True
        self.panel_open = True

    def step(self, second):
        in_panel_cycle = second % PANEL_EVERY
        if self.panel_open and in_panel_cycle >= PANEL_EVERY - PANEL_CLOSED_FOR:
            self.close_panel()
        elif not self.panel_open and in_panel_cycle < PANEL_EVERY - PANEL_CLOSED_FOR:
            self.open_panel()
        if not self.panel_open:
            if second % TRAY_EVERY == 0:
                self.program.request(tray="hide_pet" if self.pet_shown else "show_pet")
                self.pet_shown = not self.pet_shown
            return
        changes = dict(ALTERNATING_SETTINGS[self.steps % 2], backgroundMusicEnabled=True,
                       displayMode="showcase" if second % SHOWCASE_EVERY < SHOWCASE_FOR else "single",
                       showcasePetIds=BUNDLED_FIGURES)
        figure = BUNDLED_FIGURES[(second // FIGURE_EVERY) % len(BUNDLED_FIGURES)] if second % FIGURE_EVERY == 0 else None
        self.save(changes, figure)
        self.steps += 1


def mean_at(rows, end_minute, key):
    """The mean of `key` over the WINDOW minutes up to `end_minute`."""
    return statistics.mean(row[key] for row in rows if end_minute - WINDOW < row["minute"] <= end_minute)


def judge(rows, minutes):
    """Prints the judgement of the run; whether it holds."""
    if minutes < JUDGED_FROM_MINUTE + WINDOW + LAST_HOUR:
        print(f"  {minutes} minutes are too few to judge the last hour from minute {JUDGED_FROM_MINUTE} on")
        return False
    hour_ago = minutes - LAST_HOUR
    before, after = mean_at(rows, hour_ago, "tree PSS"), mean_at(rows, minutes, "tree PSS")
    growth = 100 * (after - before) / before
    # A descriptor open for a moment (a file being saved as the minute is read) is not growth: the
    # descriptors level off when the last hour's usual count is no higher than before it.
    usual_before = statistics.median(row["tree descriptors"] for row in rows if JUDGED_FROM_MINUTE <= row["minute"] <= hour_ago)
    usual_last_hour = statistics.median(row["tree descriptors"] for row in rows if row["minute"] > hour_ago)
    most_last_hour = max(row["tree descriptors"] for row in rows if row["minute"] > hour_ago)
    print(f"  tree PSS over the last hour: {before:.1f} -> {after:.1f} MiB ({growth:+.2f} %, under {GROWTH_LIMIT} % wanted)")
    private_before, private_after = mean_at(rows, hour_ago, "tree private"), mean_at(rows, minutes, "tree private")
    if private_before:
        print(f"  tree private memory over the last hour: {private_before:.1f} -> {private_after:.1f} MiB "
              f"({100 * (private_after - private_before) / private_before:+.2f} %)")
    print(f"  tree descriptors: usually {usual_before:g} from minute {JUDGED_FROM_MINUTE} to {hour_ago}, "
          f"usually {usual_last_hour:g} (at most {most_last_hour}) in the last hour")
    first_judged = JUDGED_FROM_MINUTE + WINDOW
    for role in [*ROLES.values()]:
        print(f"  {role}: mean PSS {mean_at(rows, first_judged, role):.1f} MiB over the half hour to minute "
              f"{first_judged}, {mean_at(rows, hour_ago, role):.1f} to minute {hour_ago}, "
              f"{mean_at(rows, minutes, role):.1f} to the end")
    return growth < GROWTH_LIMIT and usual_last_hour <= usual_before


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    executable = os.path.abspath(sys.argv[1])
    minutes = int(sys.argv[2]) if len(sys.argv) > 2 else 180
    csv_path = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else f"desktop-long-run-{time.strftime('%Y%m%d-%H%M')}.csv")
    print(f"  {minutes} minutes; each minute's figures go to {csv_path}", flush=True)
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        pid = program.process.pid
        for window in ("main", "pet"):
            wait_until(lambda: program.evaluate(window, "return window.__lumoraTest !== undefined"),
                       what=f"the {window} document's test hooks")
        day = Day(program)
        fields = ["minute", "tree PSS", "tree private", "tree descriptors", *ROLES.values()]
        rows = []
        with open(csv_path, "w", newline="") as file:
            writer = csv.DictWriter(file, fieldnames=fields)
            writer.writeheader()
            started = time.monotonic()
            second = 0
            told_lines = 0
            while len(rows) <= minutes:
                if time.monotonic() - started >= 60 * len(rows):
                    rows.append({"minute": len(rows), **sample(pid)})
                    writer.writerow({key: round(value, 1) if isinstance(value, float) else value
                                     for key, value in rows[-1].items()})
                    file.flush()
                    print(f"  minute {rows[-1]['minute']:3d}: tree {rows[-1]['tree PSS']:.1f} MiB, "
                          f"{rows[-1]['tree descriptors']} descriptors; web process {rows[-1]['web process']:.1f} MiB",
                          flush=True)
                try:
                    day.step(second)
                except (AssertionError, queue.Empty) as missed:
                    # A step the loaded machine did not finish in time is a user's action lost, not memory
                    # kept: counted and told, and the day goes on.
                    day.missed += 1
                    print(f"  second {second}: a step did not finish ({missed})", flush=True)
                    for line in program.stderr_lines[told_lines:]:
                        print(f"    program: {line.rstrip()}", flush=True)
                    told_lines = len(program.stderr_lines)
                second += 1
                time.sleep(max(0.0, started + second - time.monotonic()))
        if not day.panel_open:
            day.open_panel()
        alive = program.evaluate("pet", "return window.__lumoraTest.settings.getState().autoRotate !== undefined")
        # A crashed web process is replaced and its documents loaded again, which also throws its memory
        # away: a run with crashes says nothing about growth, however flat it looks.
        crashes = [line.strip() for line in program.stderr_lines if "web process of the" in line]
        program.stop()
    finally:
        session.close()

    print(f"\n  {day.steps} settings saves in {minutes} minutes ({day.missed} steps not finished in time); "
          f"the display case still answered: {alive}")
    for crash in crashes:
        print(f"  {crash}")
    print(f"  web process crashes: {len(crashes)}")
    held = judge(rows, minutes)
    # More lost steps than this share would leave the day short of the use it stands for.
    done_enough = day.missed <= MISSED_SHARE * max(day.steps, 1)
    sys.exit(0 if held and alive and not crashes and done_enough else 1)


if __name__ == "__main__":
    main()
