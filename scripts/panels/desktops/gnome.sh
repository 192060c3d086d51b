# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# GNOME 43: `gnome-shell --x11 --replace` is window manager, compositor and top bar in one; the
# AppIndicator extension (ubuntu-appindicators@ubuntu.com) owns the StatusNotifierWatcher and
# shows the items in the top bar. The shell wants logind and GDM on a system bus (for its
# session, locking and sleep): a private system bus with stand-ins for both.
export XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome XDG_SESSION_DESKTOP=gnome XDG_SESSION_CLASS=user
export XDG_SESSION_ID=1
exported+=(DBUS_SYSTEM_BUS_ADDRESS XDG_SESSION_DESKTOP XDG_SESSION_CLASS XDG_SESSION_ID)
tray=sni
patience=60
panel_region=1280x32+0+0

desktop_prepare() {
    start_bus system
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$state/system-bus
    launch login-standins "$system_python" "$here/login-standins.py"
    launch dbus-monitor-system dbus-monitor --system
}

desktop_start() {
    wait_until 10 "logind stand-in" dbus-send --system --print-reply --dest=org.freedesktop.login1 \
        /org/freedesktop/login1 org.freedesktop.login1.Manager.CanSuspend
    gsettings_set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
    gsettings_set org.gnome.shell disable-user-extensions false
    # No "Take the tour" dialog over the session.
    gsettings_set org.gnome.shell welcome-dialog-last-shown-version "'99'"
    launch gnome-shell gnome-shell --x11 --replace
    launch spawn-watchdog free_stuck_spawns $!
}

# The shell starts ibus-daemon through a child-setup callback written in JS; now and then the
# forked child deadlocks on a lock another thread held at the fork, before it runs anything, and
# the shell waits for it for good (one start in six here, with no icon ever). Ending that child
# lets the shell go on as if the daemon had started.
free_stuck_spawns() {
    local shell=$1 child
    while kill -0 "$shell" 2>/dev/null; do
        sleep 1
        for child in $(pgrep -P "$shell" -x gnome-shell); do
            # Still a copy of the shell a second later: it never got to exec.
            sleep 1
            [ "$(cat "/proc/$child/comm" 2>/dev/null)" = gnome-shell ] || continue
            echo "ended the shell's stuck child $child"
            kill -KILL "$child"
        done
    done
}

overview() {
    gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m "org.freedesktop.DBus.Properties.$1" \
        org.gnome.Shell OverviewActive "${@:2}"
}

in_overview() {
    [[ $(overview Get 2>/dev/null) == *true* ]]
}

desktop_ready() {
    # The shell ends its start in the overview, where a window opened from the top bar shows as
    # a thumbnail: wait for that, then leave it. Its "privileged user" banner (we run as root
    # here) only times out once the pointer has moved.
    wait_until 20 "the shell's start in the overview" in_overview ||
        echo "start-panel: going on anyway" >&2
    overview Set '<false>' >/dev/null
    xdotool mousemove 640 400 sleep 0.3 mousemove 660 420
}

desktop_dark() {
    # The top bar is dark either way in GNOME 43; this is what apps (and Morvane) are told.
    gsettings_set org.gnome.desktop.interface color-scheme prefer-dark
}
