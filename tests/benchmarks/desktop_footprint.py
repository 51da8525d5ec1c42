"""How much memory lumora3d takes with both windows open, and how soon the display case's document can
talk to the core. Runs the program on a virtual X desktop (as its tests do) and reports the RSS and PSS
of its whole process tree (the program, its web process and its network process), and the times from
start to each document's load and to the display document's first answered call.
Usage: desktop_footprint.py <path of lumora3d>"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from x_session import Program, XSession  # noqa: E402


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
                if name in ("Rss", "Pss"):
                    values[name] = int(rest.split()[0])
        with open(f"/proc/{pid}/comm") as comm:
            values["name"] = comm.read().strip()
    except OSError:
        return None
    return values


def main():
    executable = os.path.abspath(sys.argv[1])
    session = XSession()
    try:
        program = Program(session, executable)
        program.wait_loaded("pet", "main")
        program.invoke("pet", "get_local_model_path", {"petId": "tiny-orbit-default"})
        time.sleep(5)  # let both documents settle
        rows = [row for row in map(footprint_kib, descendants(program.process.pid)) if row and "Rss" in row]
        for row in rows:
            print(f"  {row['name']:<24} RSS {row['Rss'] / 1024:7.1f} MiB   PSS {row['Pss'] / 1024:7.1f} MiB")
        print(f"  {'process tree':<24} RSS {sum(r['Rss'] for r in rows) / 1024:7.1f} MiB   "
              f"PSS {sum(r['Pss'] for r in rows) / 1024:7.1f} MiB")
        for milestone, window in sorted(program.milestones):
            print(f"  {window}: {milestone} after {program.milestones[(milestone, window)]} ms")
        program.stop()
    finally:
        session.close()


if __name__ == "__main__":
    main()
