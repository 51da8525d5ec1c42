"""How soon a switch flipped in the control panel shows in the display case of the desktop program, on a
virtual X desktop with a window manager and a compositor (as its tests run it): the base switch is flipped
in the panel's store and saved at once, and the times are taken (the one system clock both web views read)
when the save leaves the panel and when the display case's store has the new value.
Goal: within 100 ms of the save.
Usage: desktop_settings_sync.py <path of lumora3d>"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from x_session import Program, XSession, wait_until  # noqa: E402

FLIPS = 15

# In the display case: notes when its store first has each new value of the base switch.
WATCH = """
window.__baseTimes = [];
window.__lumoraTest.settings.subscribe((state, previous) => {
  if (state.displayBaseEnabled !== previous.displayBaseEnabled) window.__baseTimes.push(Date.now());
});
return true;"""

# In the control panel: flips the switch and saves at once; the save leaves before this returns.
FLIP = """
const store = window.__lumoraTest.settings.getState();
store.setDisplayBaseEnabled(!store.displayBaseEnabled);
const sent = Date.now();
void store._saveSettingsNow();
return sent;"""


def main():
    executable = os.path.abspath(sys.argv[1])
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        time.sleep(3)  # the panel's own first save and the first figure are over
        program.evaluate("pet", WATCH)
        delays = []
        for flip in range(FLIPS):
            sent = program.evaluate("main", FLIP)
            shown = wait_until(lambda: program.evaluate("pet", f"return window.__baseTimes[{flip}] ?? null"),
                               what="the display case to take the switch")
            delays.append(shown - sent)
            time.sleep(1)  # the display case has shown the base (or taken it away) before the next flip
        print(f"Desktop program, {FLIPS} flips of the base switch: from the save to the display case's store "
              f"median {statistics.median(delays):.0f} ms ({min(delays)}-{max(delays)}), "
              f"{sum(delay > 100 for delay in delays)} of {FLIPS} above 100 ms")
        program.stop()
    finally:
        session.close()


if __name__ == "__main__":
    main()
