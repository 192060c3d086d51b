#!/usr/bin/env bash
# Starts one real desktop's panel on a virtual display of its own, with a private session bus and
# a throw-away home, so Morvane can be tried against the real thing without touching anyone's
# session. Prints one `export ...` line for the shell that then starts Morvane, and the command
# that stops it all again. dbus-monitor records the bus into <state dir>/logs/dbus-monitor.log.
#   start-panel.sh <xfce|mate|lxqt|cinnamon|plasma|gnome> [--dark]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=panel-lib.sh
. "$here/panel-lib.sh"

desktop=${1:-}
dark=0
[ "${2:-}" = --dark ] && dark=1
if [ ! -f "$here/desktops/$desktop.sh" ] || { [ $# -gt 1 ] && [ $dark = 0 ]; }; then
    echo "usage: $0 <xfce|mate|lxqt|cinnamon|plasma|gnome> [--dark]" >&2
    exit 2
fi

state=$(mktemp -d "/tmp/morvane-panel-$desktop.XXXXXX")
export MORVANE_PANEL_SESSION=$state
# The same, unmarked, for the shell that runs Morvane: tray-shot.sh "$MORVANE_PANEL_STATE".
# shellcheck disable=SC2034  # exported by name below
MORVANE_PANEL_STATE=$state
mkdir -p "$state/logs"
started=0
give_up() {
    [ $started = 1 ] && return
    echo "start-panel: failed; logs kept in $state/logs" >&2
    env -u MORVANE_PANEL_SESSION "$here/stop-panel.sh" --keep "$state" >&2
}
trap give_up EXIT

# The session's own home and XDG folders: the panel writes its first-start configuration there.
export HOME=$state/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state XDG_RUNTIME_DIR=$state/runtime XDG_SESSION_TYPE=x11
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Also what a desktop file exports, should this shell have read another session's env line.
unset WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY DBUS_SYSTEM_BUS_ADDRESS XDG_CONFIG_DIRS KDE_FULL_SESSION \
    KDE_SESSION_VERSION XDG_SESSION_ID XDG_SESSION_DESKTOP XDG_SESSION_CLASS
export GDK_BACKEND=x11 QT_QPA_PLATFORM=xcb
# What the shell that starts Morvane needs as well; the desktop file adds its own.
exported=(MORVANE_PANEL_STATE DISPLAY DBUS_SESSION_BUS_ADDRESS HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
    XDG_STATE_HOME XDG_RUNTIME_DIR XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION
    GDK_BACKEND QT_QPA_PLATFORM)

# What a desktop file sets: the tray start-panel waits for (sni or xembed), how long to wait for
# it, the panel's strip where it has no dock window; and defines desktop_start and desktop_dark,
# maybe desktop_prepare (before the session bus) and desktop_ready (once the tray is there).
tray=sni
patience=30
panel_region=1280x32+0+0
# shellcheck source=/dev/null
. "$here/desktops/$desktop.sh"
begin=$SECONDS

# -noreset: Xvfb would otherwise reset whenever its last client leaves, e.g. a restarted panel.
launch xvfb Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$state/display"
wait_until 10 "Xvfb display" test -s "$state/display"
DISPLAY=":$(head -n1 "$state/display")"
export DISPLAY

# What has to be there before the session bus (whose activated services inherit this environment).
if declare -F desktop_prepare >/dev/null; then desktop_prepare; fi

# Services the bus activates inherit this environment, so they land on this display and home.
start_bus session
export DBUS_SESSION_BUS_ADDRESS=unix:path=$state/session-bus
wait_until 10 "session bus" bus_name_owned org.freedesktop.DBus
launch dbus-monitor dbus-monitor --session

desktop_start
if [ "$tray" = xembed ]; then
    wait_until "$patience" "XEmbed tray (_NET_SYSTEM_TRAY_S0)" x_selection_owned _NET_SYSTEM_TRAY_S0
else
    wait_until "$patience" "StatusNotifierWatcher with a host registered" sni_host_registered
fi
if declare -F desktop_ready >/dev/null; then desktop_ready; fi
[ $dark = 1 ] && desktop_dark
# For tray-shot.sh: the dock window where there is one, else the strip the shell draws its panel in.
region=$(find_panel_region || true)
echo "${region:-$panel_region}" >"$state/panel-region"

{
    printf 'export'
    for name in "${exported[@]}"; do printf ' %s=%q' "$name" "${!name}"; done
    printf '\n'
} >"$state/env"
started=1
echo "# $desktop panel ready after $((SECONDS - begin))s; state and logs in $state" >&2
echo "# stop: $here/stop-panel.sh $state" >&2
cat "$state/env"
