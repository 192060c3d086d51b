#!/usr/bin/python3
"""Stand-ins for logind and GDM on a private system bus, for a GNOME Shell started outside a real
login: the shell asks logind for its user, session and sleep inhibitor, and GDM for its version
(without one it cannot lock). One user (this one) with one active x11 session "1" on seat0.
Session.Lock/Unlock send the Lock/Unlock signals and set LockedHint, as logind does, so screen
locking can be tried: gdbus call --system -d org.freedesktop.login1
-o /org/freedesktop/login1/session/_31 -m org.freedesktop.login1.Session.Lock"""
import os

from gi.repository import Gio, GLib

SESSION = "/org/freedesktop/login1/session/_31"
USER = "/org/freedesktop/login1/user/_%d" % os.getuid()
SEAT = "/org/freedesktop/login1/seat/seat0"

INTERFACES = Gio.DBusNodeInfo.new_for_xml("""<node>
<interface name="org.freedesktop.login1.Manager">
  <method name="GetSession"><arg type="s" direction="in"/><arg type="o" direction="out"/></method>
  <method name="GetSessionByPID"><arg type="u" direction="in"/><arg type="o" direction="out"/></method>
  <method name="GetUser"><arg type="u" direction="in"/><arg type="o" direction="out"/></method>
  <method name="GetUserByPID"><arg type="u" direction="in"/><arg type="o" direction="out"/></method>
  <method name="ListSessions"><arg type="a(susso)" direction="out"/></method>
  <method name="Inhibit"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="h" direction="out"/></method>
  <method name="CanSuspend"><arg type="s" direction="out"/></method>
  <method name="CanRebootToBootLoaderMenu"><arg type="s" direction="out"/></method>
  <method name="SetRebootToBootLoaderMenu"><arg type="t" direction="in"/></method>
  <method name="Suspend"><arg type="b" direction="in"/></method>
  <signal name="PrepareForSleep"><arg type="b"/></signal>
</interface>
<interface name="org.freedesktop.login1.Session">
  <method name="Lock"/><method name="Unlock"/><method name="Activate"/>
  <method name="SetLockedHint"><arg type="b" direction="in"/></method>
  <method name="SetIdleHint"><arg type="b" direction="in"/></method>
  <signal name="Lock"/><signal name="Unlock"/>
  <property name="Id" type="s" access="read"/><property name="User" type="(uo)" access="read"/>
  <property name="Name" type="s" access="read"/><property name="Seat" type="(so)" access="read"/>
  <property name="Display" type="s" access="read"/><property name="Type" type="s" access="read"/>
  <property name="Class" type="s" access="read"/><property name="State" type="s" access="read"/>
  <property name="Active" type="b" access="read"/><property name="Remote" type="b" access="read"/>
  <property name="LockedHint" type="b" access="read"/><property name="IdleHint" type="b" access="read"/>
</interface>
<interface name="org.freedesktop.login1.User">
  <property name="UID" type="u" access="read"/><property name="Name" type="s" access="read"/>
  <property name="Display" type="(so)" access="read"/><property name="Sessions" type="a(so)" access="read"/>
  <property name="State" type="s" access="read"/>
</interface>
<interface name="org.gnome.DisplayManager.Manager">
  <method name="RegisterSession"><arg type="a{sv}" direction="in"/></method>
  <property name="Version" type="s" access="read"/>
</interface>
</node>""")

name = GLib.get_user_name()
state = {"LockedHint": False, "IdleHint": False}
properties = {
    "org.freedesktop.login1.Session": lambda: {
        "Id": GLib.Variant("s", "1"), "User": GLib.Variant("(uo)", (os.getuid(), USER)),
        "Name": GLib.Variant("s", name), "Seat": GLib.Variant("(so)", ("seat0", SEAT)),
        "Display": GLib.Variant("s", os.environ.get("DISPLAY", "")), "Type": GLib.Variant("s", "x11"),
        "Class": GLib.Variant("s", "user"), "State": GLib.Variant("s", "active"),
        "Active": GLib.Variant("b", True), "Remote": GLib.Variant("b", False),
        "LockedHint": GLib.Variant("b", state["LockedHint"]), "IdleHint": GLib.Variant("b", state["IdleHint"])},
    "org.freedesktop.login1.User": lambda: {
        "UID": GLib.Variant("u", os.getuid()), "Name": GLib.Variant("s", name),
        "Display": GLib.Variant("(so)", ("1", SESSION)), "Sessions": GLib.Variant("a(so)", [("1", SESSION)]),
        "State": GLib.Variant("s", "active")},
    "org.gnome.DisplayManager.Manager": lambda: {"Version": GLib.Variant("s", "43.0")},
}
inhibitors = []  # the far ends of handed-out inhibitor pipes, kept open as logind keeps them


def set_hint(connection, hint, value):
    state[hint] = value
    connection.emit_signal(None, SESSION, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                           GLib.Variant("(sa{sv}as)", ("org.freedesktop.login1.Session",
                                                       {hint: GLib.Variant("b", value)}, [])))


def call(connection, sender, path, interface, method, args, invocation):
    reply = None
    if method in ("GetSession", "GetSessionByPID"):
        reply = GLib.Variant("(o)", (SESSION,))
    elif method in ("GetUser", "GetUserByPID"):
        reply = GLib.Variant("(o)", (USER,))
    elif method == "ListSessions":
        reply = GLib.Variant("(a(susso))", ([("1", os.getuid(), name, "seat0", SESSION)],))
    elif method.startswith("Can"):
        reply = GLib.Variant("(s)", ("na",))
    elif method == "Inhibit":
        read_end, write_end = os.pipe()
        inhibitors.append(write_end)
        fds = Gio.UnixFDList.new_from_array([read_end])
        invocation.return_value_with_unix_fd_list(GLib.Variant("(h)", (0,)), fds)
        return
    elif method in ("Lock", "Unlock"):
        connection.emit_signal(None, SESSION, interface, method, None)
        set_hint(connection, "LockedHint", method == "Lock")
    elif method in ("SetLockedHint", "SetIdleHint"):
        set_hint(connection, method[3:], args.unpack()[0])
    invocation.return_value(reply)


def get_property(connection, sender, path, interface, prop):
    return properties[interface]()[prop]


def export_objects(connection):
    for path, interfaces in (("/org/freedesktop/login1", ["org.freedesktop.login1.Manager"]),
                             (SESSION, ["org.freedesktop.login1.Session"]),
                             ("/org/freedesktop/login1/session/auto", ["org.freedesktop.login1.Session"]),
                             ("/org/freedesktop/login1/session/self", ["org.freedesktop.login1.Session"]),
                             (USER, ["org.freedesktop.login1.User"]),
                             ("/org/freedesktop/login1/user/self", ["org.freedesktop.login1.User"]),
                             ("/org/gnome/DisplayManager/Manager", ["org.gnome.DisplayManager.Manager"])):
        for interface in interfaces:
            connection.register_object(path, INTERFACES.lookup_interface(interface), call, get_property, None)


bus = Gio.bus_get_sync(Gio.BusType.SYSTEM)
export_objects(bus)
for owned in ("org.freedesktop.login1", "org.gnome.DisplayManager"):
    Gio.bus_own_name_on_connection(bus, owned, Gio.BusNameOwnerFlags.NONE, None, None)
GLib.MainLoop().run()
