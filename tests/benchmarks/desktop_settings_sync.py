"""How soon a switch flipped in the control panel shows in the display case of the desktop program, on a
virtual X desktop with a window manager and a compositor (as its tests run it): the base switch is flipped
in the panel's store and saved at once, and the times are taken (the one system clock both web views read)
when the save leaves the panel and when the display case's store has the new value. Beside it the obvious
alternative, the settings poll alone, with the display case deaf to the saved event.
Goal: within 100 ms of the save.
Usage: desktop_settings_sync.py <path of lumora3d>"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from x_session import Program, XSession, wait_until  # noqa: E402

FLIPS = 15
POLL_FLIPS = 4

# In the display case: notes when its store first has each new value of the base switch.
WATCH = """
window.__baseTimes = [];
window.__lumoraTest.settings.subscribe((state, previous) => {
  if (state.displayBaseEnabled !== previous.displayBaseEnabled) window.__baseTimes.push(Date.now());
});
return true;"""

# In the display case: drops the saved event, as a shell whose events do not arrive would.
DEAF = """
const deliver = window.__lumoraDeliver;
window.__lumoraDeliver = (message) => {
  if (message?.kind === "event" && message.event === "app-settings-saved") return;
  deliver(message);
};
return true;"""

# In the control panel: flips the switch and saves at once; the save leaves before this returns.
FLIP = """
const store = window.__lumoraTest.settings.getState();
store.setDisplayBaseEnabled(!store.displayBaseEnabled);
const sent = Date.now();
void store._saveSettingsNow();
return sent;"""


def measure(program, flips, first):
    """Delays from each save to the display case's store, for `flips` flips numbered from `first`."""
    delays = []
    for flip in range(first, first + flips):
        sent = program.evaluate("main", FLIP)
        shown = wait_until(lambda: program.evaluate("pet", f"return window.__baseTimes[{flip}] ?? null"),
                           timeout=15, what="the display case to take the switch")
        delays.append(shown - sent)
        time.sleep(1)  # the display case has shown the base (or taken it away) before the next flip
    return delays


def report(label, delays):
    print(f"{label}, {len(delays)} flips of the base switch: from the save to the display case's store "
          f"median {statistics.median(delays):.0f} ms ({min(delays)}-{max(delays)}), "
          f"{sum(delay > 100 for delay in delays)} of {len(delays)} above 100 ms")


def main():
    executable = os.path.abspath(sys.argv[1])
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        time.sleep(3)  # the panel's own first save and the first figure are over
        program.evaluate("pet", WATCH)
        report("Desktop program, saved event", measure(program, FLIPS, 0))
        program.evaluate("pet", DEAF)
        report("Desktop program, settings poll alone (every 5 s)", measure(program, POLL_FLIPS, FLIPS))
        program.stop()
    finally:
        session.close()


if __name__ == "__main__":
    main()
