"""Moves and presses the pointer of a GNOME Wayland session as a hand on a mouse would: through mutter's
remote desktop interface, so the compositor itself sees the input (the X test extension reaches only
Xwayland's clients, never a move the compositor carries out). The session lives as long as this process:
it reads one command a line from its input and answers each with "ok".
  move DX DY     the pointer by DX, DY pixels
  button DOWN    the left button pressed (1) or released (0)
Run by Debian's Python 3, which has the GObject bindings (python3-gi)."""

import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
LEFT_BUTTON = 0x110  # BTN_LEFT


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(path, interface, method, args=None):
        return bus.call_sync(BUS_NAME, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 5000, None)

    (path,) = call("/org/gnome/Mutter/RemoteDesktop", BUS_NAME, "CreateSession").unpack()
    call(path, SESSION, "Start")
    print("ok", flush=True)
    for line in sys.stdin:
        command, *values = line.split()
        if command == "move":
            call(path, SESSION, "NotifyPointerMotionRelative", GLib.Variant("(dd)", tuple(map(float, values))))
        elif command == "button":
            call(path, SESSION, "NotifyPointerButton", GLib.Variant("(ib)", (LEFT_BUTTON, values[0] == "1")))
        else:
            raise SystemExit(f"unknown command {command}")
        print("ok", flush=True)
    call(path, SESSION, "Stop")


if __name__ == "__main__":
    main()
