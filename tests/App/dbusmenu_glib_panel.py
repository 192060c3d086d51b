#!/usr/bin/env python3
"""A panel drawing an exported menu through libdbusmenu-glib, as XFCE, Budgie and the Ayatana
indicators do: it reads the menu, opens it, clicks the row with the given label, closes it and
reads the menu again, which must not change while it is open. Each menu it saw is printed as
one JSON line; the exit code is 0 when all of that happened, else 1 with the reason on stderr.

Usage: dbusmenu_glib_panel.py <bus name> <object path> <label of the row to click>
"""
import json
import sys

import gi

gi.require_version("Dbusmenu", "0.4")
from gi.repository import Dbusmenu, GLib  # noqa: E402

TIMEOUT_MS = 10000
QUIET_MS = 300


def rows(client):
    root = client.get_root()
    out = []
    for item in root.get_children() if root else []:
        icon = item.property_get_byte_array("icon-data")
        out.append({
            "id": item.get_id(),
            "type": item.property_get("type") or "standard",
            "label": item.property_get("label") or "",
            "enabled": item.property_get_bool("enabled"),
            "icon-name": item.property_get("icon-name") or "",
            "icon-data": len(icon) if icon else 0,
        })
    return out


def main():
    service, path, label = sys.argv[1:4]
    loop = GLib.MainLoop()
    client = Dbusmenu.Client.new(service, path)
    state = {"step": "reading", "failure": None}

    def fail(reason):
        state["failure"] = reason
        loop.quit()
        return False

    def event(name, item):
        item.handle_event(name, GLib.Variant("i", 0), 0)

    # The client reads the properties beyond the layout's few a moment after it: a menu is
    # taken as read once no property has changed for a while.
    def on_layout(_client):
        for item in client.get_root().get_children() if client.get_root() else []:
            item.connect("property-changed", lambda *_: settle())
        settle()

    def settle():
        if state.get("timer"):
            GLib.source_remove(state["timer"])
        state["timer"] = GLib.timeout_add(QUIET_MS, read)

    def read():
        state["timer"] = None
        found = rows(client)
        if not found:
            return False
        if state["step"] == "reading":
            print(json.dumps({"seen": found}), flush=True)
            matches = [item for item in client.get_root().get_children()
                       if item.property_get("label") == label]
            if not matches:
                return fail("no row labelled %r" % label)
            state["step"] = "clicking"
            state["open"] = found
            # As libdbusmenu-gtk does when its menu maps.
            client.get_root().send_about_to_show(None, None)
            event(Dbusmenu.MENUITEM_EVENT_OPENED, client.get_root())
            event(Dbusmenu.MENUITEM_EVENT_ACTIVATED, matches[0])
        elif state["step"] == "closed":
            print(json.dumps({"after": found}), flush=True)
            state["step"] = "done"
            loop.quit()
        elif found != state["open"]:
            fail("the menu changed while it was open")
        return False

    def on_result(_client, item, name, _data, _timestamp, error):
        if error:
            fail("the program refused %r" % name)
        elif name == Dbusmenu.MENUITEM_EVENT_ACTIVATED and state["step"] == "clicking":
            state["step"] = "closing"
            event(Dbusmenu.MENUITEM_EVENT_CLOSED, client.get_root())
        elif name == Dbusmenu.MENUITEM_EVENT_CLOSED and state["step"] == "closing":
            state["step"] = "closed"

    client.connect("layout-updated", on_layout)
    client.connect("event-result", on_result)
    GLib.timeout_add(TIMEOUT_MS, lambda: fail("timed out while " + state["step"]))
    loop.run()
    if state["step"] != "done":
        print(state["failure"] or "stopped while " + state["step"], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
