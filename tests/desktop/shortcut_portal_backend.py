"""A desktop's side of the GlobalShortcuts portal, for xdg-desktop-portal (the frontend the program talks to)
to hand its calls to, as KDE Plasma's backend does: it binds every shortcut asked for with its preferred
trigger, and fires one when told. It says what it was asked on its output, one JSON object a line:
  {"ready": true}                            once its name is on the session bus
  {"bound": [[id, trigger], ...], "session": path}
  {"closed": path}                           a session the program gave up
and reads commands from its input: "activate" fires the shortcut of the last bound session.
Run by Debian's Python 3, which has the GObject bindings (python3-gi)."""

import json
import sys
import threading

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

BUS_NAME = "org.freedesktop.impl.portal.desktop.lumoratest"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.impl.portal.GlobalShortcuts"
NODE = Gio.DBusNodeInfo.new_for_xml(f"""
<node>
  <interface name="{INTERFACE}">
    <method name="CreateSession">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="s" name="app_id" direction="in"/>
      <arg type="a{{sv}}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{{sv}}" name="results" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="a(sa{{sv}})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{{sv}}" name="options" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{{sv}}" name="results" direction="out"/>
    </method>
    <method name="ListShortcuts">
      <arg type="o" name="handle" direction="in"/>
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="u" name="response" direction="out"/>
      <arg type="a{{sv}}" name="results" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session_handle"/>
      <arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/>
      <arg type="a{{sv}}" name="options"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.impl.portal.Session">
    <method name="Close"/>
  </interface>
</node>""")


def say(**message):
    print(json.dumps(message), flush=True)


def main():
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    sessions = {}  # path -> the shortcuts bound in it, as (id, options)
    last = []

    def on_session_call(_bus, _sender, path, _interface, _method, _args, invocation):
        sessions.pop(path, None)
        say(closed=path)
        invocation.return_value(None)

    def on_call(_bus, _sender, _path, _interface, method, args, invocation):
        if method == "CreateSession":
            _handle, session, _app, _options = args.unpack()
            sessions[session] = []
            bus.register_object(session, NODE.interfaces[1], on_session_call, None, None)
            invocation.return_value(GLib.Variant("(ua{sv})", (0, {"session_handle": GLib.Variant("s", session)})))
        elif method == "BindShortcuts":
            _handle, session, shortcuts, _parent, _options = args.unpack()
            sessions[session] = shortcuts
            last[:] = [session]
            say(bound=[[id, options.get("preferred_trigger")] for id, options in shortcuts], session=session)
            bound = [(id, {"description": GLib.Variant("s", options.get("description", "")),
                           "trigger_description": GLib.Variant("s", options.get("preferred_trigger", ""))})
                     for id, options in shortcuts]
            invocation.return_value(GLib.Variant("(ua{sv})", (0, {"shortcuts": GLib.Variant("a(sa{sv})", bound)})))
        else:
            invocation.return_value(GLib.Variant("(ua{sv})", (0, {})))

    def on_property(*_):
        return GLib.Variant("u", 1)

    bus.register_object(PATH, NODE.interfaces[0], on_call, on_property, None)

    def activate():
        session = last[0] if last and last[0] in sessions else None
        if session:
            for id, _ in sessions[session]:
                bus.emit_signal(None, PATH, INTERFACE, "Activated",
                                GLib.Variant("(osta{sv})", (session, id, GLib.get_monotonic_time() // 1000, {})))
        say(activated=session)
        return False

    def read_commands():
        for line in sys.stdin:
            if line.strip() == "activate":
                GLib.idle_add(activate)
        GLib.idle_add(loop.quit)

    Gio.bus_own_name_on_connection(bus, BUS_NAME, Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: say(ready=True), lambda *_: loop.quit())
    threading.Thread(target=read_commands, daemon=True).start()
    loop.run()


if __name__ == "__main__":
    main()
