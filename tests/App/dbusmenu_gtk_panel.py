#!/usr/bin/env python3
"""A panel drawing an exported menu with libdbusmenu-gtk, as xfce4-panel's tray and Cinnamon's
xapp-sn-watcher do: the menu is a GTK popup menu that the library fills from the bus, and the
library asks AboutToShow after the menu is on the screen, never saying "opened" or "closed".

It takes one command per line on stdin and answers each with one JSON line:
  open           pops the menu up by the panel's button, once the menu has been quiet for a
                 moment (no one reopens a menu faster); answers the rows drawn when it mapped,
                 the rows a moment later, the window's height and the height the rows need
  rows           the rows of the open menu now, with the heights
  click <row>    chooses that row as a click does, which closes the menu
  escape         closes the menu as Escape does
Each row is {"id": dbusmenu id, "row": "label", "label [off]" for a disabled row, "—" for a
separator, "shortcut": the shortcut drawn beside it, "" for none}.

With --accel-group the panel gives the library an accelerator group, as xfce4-panel does and
xapp-sn-watcher does not: only then does it draw shortcuts.

Usage: dbusmenu_gtk_panel.py <bus name> <object path> [--accel-group]
"""
import json
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
gi.require_version("DbusmenuGtk3", "0.4")
from gi.repository import DbusmenuGtk3, Gdk, GLib, Gtk  # noqa: E402

QUIET_MS = 300
SETTLE_MS = 300
TIMEOUT_S = 5


class Panel:
    def __init__(self, service, path, accel_group):
        self.menu = DbusmenuGtk3.Menu.new(service, path)
        self.client = self.menu.get_client()
        if accel_group:
            self.client.set_accel_group(Gtk.AccelGroup())
        self.last_change = time.monotonic()
        self.client.connect("layout-updated", self.layout_updated)
        self.window = Gtk.Window(title="panel")
        self.button = Gtk.Button(label="tray")
        self.window.add(self.button)
        self.window.show_all()
        self.mapped_rows = None
        self.menu.connect("map", lambda *_: setattr(self, "mapped_rows", self.rows()))

    def layout_updated(self, _client):
        self.changed()
        root = self.client.get_root()
        for item in root.get_children() if root else []:
            item.connect("property-changed", lambda *_: self.changed())

    def changed(self):
        self.last_change = time.monotonic()

    def rows(self):
        ids = {}
        root = self.client.get_root()
        for item in root.get_children() if root else []:
            ids[self.client.menuitem_get(item)] = item.get_id()
        # The library files each row's shortcut in the accelerator map under a path ending in
        # the row's id; the row's accelerator label draws it, if it can.
        shortcuts = {}
        Gtk.AccelMap.foreach_unfiltered(None, lambda _data, path, key, mods, _changed: shortcuts.update(
            {path.rsplit("/", 1)[-1]: Gtk.accelerator_get_label(key, mods)}))
        out = []
        for widget in self.menu.get_children():
            if not widget.get_visible():
                continue
            shortcut = ""
            if isinstance(widget, Gtk.SeparatorMenuItem):
                row = "—"
            else:
                row = widget.get_label() + ("" if widget.get_sensitive() else " [off]")
                label = accel_label(widget)
                if label and label.get_accel_width() > 0:
                    shortcut = shortcuts.get(str(ids.get(widget, 0)), "")
            out.append({"id": ids.get(widget, 0), "row": row, "shortcut": shortcut})
        return out

    def shown(self):
        window = self.menu.get_toplevel().get_window()
        return {"rows": self.rows(),
                "height": window.get_height() if window else 0,
                "needed": self.menu.get_preferred_height()[1]}

    def wait(self, condition):
        deadline = time.monotonic() + TIMEOUT_S
        while not condition() and time.monotonic() < deadline:
            Gtk.main_iteration_do(False)
            time.sleep(0.005)
        return condition()

    def pause(self, ms):
        end = time.monotonic() + ms / 1000
        self.wait(lambda: time.monotonic() >= end)

    def open(self):
        asked = time.monotonic()
        self.wait(lambda: time.monotonic() - max(asked, self.last_change) >= QUIET_MS / 1000)
        self.mapped_rows = None
        self.menu.popup_at_widget(self.button, Gdk.Gravity.SOUTH_WEST, Gdk.Gravity.NORTH_WEST, None)
        if not self.wait(lambda: self.mapped_rows is not None):
            return {"error": "the menu did not show"}
        self.pause(SETTLE_MS)
        return dict(self.shown(), opened=self.mapped_rows)

    def click(self, row):
        for widget in self.menu.get_children():
            if widget.get_visible() and not isinstance(widget, Gtk.SeparatorMenuItem) \
                    and widget.get_label() == row:
                self.menu.activate_item(widget, True)
                self.wait(lambda: not self.menu.get_mapped())
                return {"clicked": row}
        return {"error": "no row %r" % row}

    def escape(self):
        self.menu.cancel()
        self.wait(lambda: not self.menu.get_mapped())
        return {"closed": not self.menu.get_mapped()}


def accel_label(widget):
    if isinstance(widget, Gtk.AccelLabel):
        return widget
    for child in widget.get_children() if isinstance(widget, Gtk.Container) else []:
        found = accel_label(child)
        if found:
            return found
    return None


def main():
    panel = Panel(sys.argv[1], sys.argv[2], "--accel-group" in sys.argv[3:])
    commands = {"open": lambda _: panel.open(), "rows": lambda _: panel.shown(),
                "click": panel.click, "escape": lambda _: panel.escape()}

    # The panel keeps reading the bus between commands, as a real one does.
    def command(source, _condition):
        line = source.readline()
        name, _, argument = line.strip().partition(" ")
        if name not in commands:
            Gtk.main_quit()
            return False
        print(json.dumps(commands[name](argument)), flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, command)
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
