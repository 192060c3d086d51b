# shellcheck shell=bash
# Shared by the panel scripts (sourced). Every process they start is marked with
# MORVANE_PANEL_SESSION=<state dir> in its environment, so stop-panel.sh can find all of them,
# including whatever the private bus activated, and never anything else.

# The system's Python: the stand-ins need its gi bindings, which a pyenv or venv Python lacks.
system_python=/usr/bin/python3
[ -x "$system_python" ] || system_python=python3

# launch NAME COMMAND...: runs COMMAND in the background, output to logs/NAME.log.
launch() {
    local name=$1
    shift
    "$@" >>"$MORVANE_PANEL_SESSION/logs/$name.log" 2>&1 &
    echo "$! $name" >>"$MORVANE_PANEL_SESSION/pids"
}

# start_bus session|system: a dbus-daemon of our own at <state dir>/<type>-bus that lets every
# client own any name and watch everything (dbus-monitor); the session bus activates services
# from the system's folders as a real session's would, the system bus nothing at all.
start_bus() {
    local type=$1 services=""
    [ "$type" = session ] && services="<standard_session_servicedirs/>"
    cat >"$MORVANE_PANEL_SESSION/$type.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$type</type>
  <listen>unix:path=$MORVANE_PANEL_SESSION/$type-bus</listen>
  $services
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
    launch "$type-bus" dbus-daemon --nofork --config-file="$MORVANE_PANEL_SESSION/$type.conf"
    wait_until 10 "$type bus" test -S "$MORVANE_PANEL_SESSION/$type-bus"
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; says what it waited for if not.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "start-panel: no $what after ${seconds}s" >&2
            return 1
        fi
        sleep 0.2
    done
}

# (Answers are matched as text, not piped into grep -q, which under pipefail can fail a match.)
bus_name_owned() {
    [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null) == *"boolean true"* ]]
}

# The watcher alone is not enough: Morvane would register before anyone shows it (kded5 owns
# Plasma's watcher long before plasmashell's tray is up).
sni_host_registered() {
    [[ $(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered \
        2>/dev/null) == *true* ]]
}

# The XEmbed tray is an X selection, which no shell tool reads; libX11 through ctypes does.
x_selection_owned() {
    "$system_python" - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, sys.argv[1].encode(), 0)) else 1)
PY
}

gsettings_set() {
    gsettings set "$@" || echo "start-panel: gsettings set $* failed" >&2
}

# Pids of the processes marked for one state dir.
marked_pids() {
    local entry pid environment
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" = "$$" ] && continue
        environment=$(tr '\0' '\n' 2>/dev/null <"$entry/environ") || continue
        grep -qxF "MORVANE_PANEL_SESSION=$1" <<<"$environment" && echo "$pid"
    done
    return 0
}

# The panel's place on screen as WxH+X+Y: the widest mapped dock window. Panels the shell draws
# itself (GNOME, Cinnamon) have none; their desktop file names the strip instead.
find_panel_region() {
    local ids id info w h x y best="" best_w=0
    ids=$( { xwininfo -root -children | awk '/^ +0x/ {print $1}'
             xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'; } | sort -u)
    for id in $ids; do
        [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_DOCK* ]] || continue
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        grep -q 'IsViewable' <<<"$info" || continue
        x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
        y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
        w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
        h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
        [ "$w" -gt "$best_w" ] && { best_w=$w; best="${w}x${h}+${x}+${y}"; }
    done
    [ -n "$best" ] && echo "$best"
}
