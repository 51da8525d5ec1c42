"""A long run of the desktop program, as users run it: on a virtual X desktop with a window manager and a
compositor, both windows stay open and poll as they always do while the stored settings change once a
second (auto-rotation on and off, the display case's size back and forth, saved as the control panel
saves them). Every minute the resident and proportional memory and the open descriptors of the program,
its web process and its network process are read from /proc. Ends with a table per minute and the
growth after the first five minutes (the start's caches and pools filled); exits with 1 when any of the
three grew by 5 % or more after them or held more descriptors, so the run can serve as a check.
Usage: desktop_long_run.py <path of lumora3d> [minutes]   (30 unless told)"""

import json
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "desktop"))
from x_session import Program, XSession, wait_until  # noqa: E402

SETTLED_MINUTE = 5
GROWTH_LIMIT = 5  # percent
# The two records the settings alternate between: both windows follow, and the display case resizes.
ALTERNATING_SETTINGS = [
    {"autoRotate": False, "autoRotatePreferenceSet": True, "windowSize": 1.0, "singleWindowSize": 1.0},
    {"autoRotate": True, "autoRotatePreferenceSet": True, "windowSize": 1.1, "singleWindowSize": 1.1},
]
ROLES = {"lumora3d": "program", "WebKitWebProces": "web process", "WebKitNetworkPr": "network process"}


def children_of(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as children:
            return [int(child) for child in children.read().split()]
    except OSError:
        return []


def sample(root):
    """Role -> (RSS MiB, PSS MiB, open descriptors) for the program and its WebKit processes."""
    found = {}
    for pid in [root, *children_of(root)]:
        try:
            with open(f"/proc/{pid}/comm") as comm:
                role = ROLES.get(comm.read().strip())
            if role is None:
                continue
            values = {}
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    name, _, rest = line.partition(":")
                    if name in ("Rss", "Pss"):
                        values[name] = int(rest.split()[0]) / 1024
            found[role] = (values["Rss"], values["Pss"], len(os.listdir(f"/proc/{pid}/fd")))
        except OSError:
            continue
    return found


def save_settings(program, changes):
    """Saves `changes` from the control panel's store, as its controls do."""
    program.evaluate("main", """
      const store = window.__lumoraTest.settings;
      store.setState(CHANGES);
      await store.getState()._saveSettingsNow();
    """.replace("CHANGES", json.dumps(changes)))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    executable = os.path.abspath(sys.argv[1])
    minutes = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    if minutes <= SETTLED_MINUTE:
        sys.exit(f"The run needs more than {SETTLED_MINUTE} minutes to show growth after them (got {minutes})")
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        pid = program.process.pid
        wait_until(lambda: len(sample(pid)) == len(ROLES), what="the program's web and network processes")
        for window in ("main", "pet"):
            wait_until(lambda: program.evaluate(window, "return window.__lumoraTest !== undefined"),
                       what=f"the {window} document's test hooks")
        started = time.monotonic()
        rows = [(0, sample(pid))]
        changes = 0
        while len(rows) <= minutes:
            save_settings(program, ALTERNATING_SETTINGS[changes % 2])
            changes += 1
            if time.monotonic() - started >= 60 * len(rows):
                rows.append((len(rows), sample(pid)))
                print(f"  minute {rows[-1][0]:3d}: " + ", ".join(
                    f"{role} {rss:.1f} MiB ({fds} descriptors)" for role, (rss, _, fds) in rows[-1][1].items()),
                    flush=True)
            time.sleep(max(0.0, started + changes - time.monotonic()))
        alive = program.evaluate("pet", "return window.__lumoraTest.settings.getState().autoRotate !== undefined")
        program.stop()
    finally:
        session.close()

    print(f"\n  {changes} settings changes in {minutes} minutes; the display case still answered: {alive}")
    print(f"  {'minute':>6}  " + "  ".join(f"{role + ' RSS / PSS MiB, fds':>36}" for role in ROLES.values()))
    for minute, found in rows:
        print(f"  {minute:>6}  " + "  ".join(
            f"{found[role][0]:>14.1f} / {found[role][1]:>7.1f}, {found[role][2]:>4d}" if role in found else f"{'-':>36}"
            for role in ROLES.values()))
    settled, last = rows[SETTLED_MINUTE][1], rows[-1][1]
    failed = not alive
    for role in ROLES.values():
        if role not in settled or role not in last:
            print(f"  {role}: missing at minute {SETTLED_MINUTE} or at the end")
            failed = True
            continue
        growth = 100 * (last[role][0] - settled[role][0]) / settled[role][0]
        more_fds = last[role][2] - settled[role][2]
        print(f"  {role}: RSS {settled[role][0]:.1f} -> {last[role][0]:.1f} MiB from minute {SETTLED_MINUTE} "
              f"({growth:+.1f} %), descriptors {settled[role][2]} -> {last[role][2]}")
        failed |= growth >= GROWTH_LIMIT or more_fds > 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
