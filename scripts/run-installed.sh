#!/usr/bin/env bash
# Starts the installed Morvane; without a display it starts a virtual one and says so, and
# without a session bus a private one; then it says how another terminal reaches that instance.
# Whatever this script starts, it stops again however Morvane ends.
set -euo pipefail
prefix="${1:-$HOME/.local}"
binary="$prefix/bin/morvane"

xvfb_pid=""
app_pid=""
bus_file=""
# What another terminal needs to reach this instance: variables for `export`.
reach=()
stop_started() {
    # Morvane itself, also when it runs under dbus-run-session, which does not pass signals on.
    [ -n "$app_pid" ] && pkill -TERM -P "$app_pid" 2>/dev/null || true
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && rm -f "$display_file" "$display_file.display"
    [ -n "$bus_file" ] && rm -f "$bus_file"
    return 0
}
trap stop_started EXIT
# A signal to this script ends Morvane the normal way (it saves its statistics), then the rest.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    display_file=$(mktemp /tmp/morvane-xvfb.XXXXXX)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$display_file.display" >"$display_file" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do [ -s "$display_file.display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$display_file.display")"
    # Nobody can answer a question on this display, so Morvane asks none.
    export MORVANE_UNSEEN_DISPLAY=1
    echo "No display found: started a virtual one (Xvfb) on $DISPLAY. Morvane runs there, unseen."
    echo "Stop it with Ctrl+C; the virtual display goes with it."
    reach+=("DISPLAY=$DISPLAY")
fi

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/bus" ]; then
    echo "No session bus found: starting a private one for Morvane."
    bus_file=$(mktemp /tmp/morvane-bus.XXXXXX)
    # The bus's address is only known inside; Morvane stays dbus-run-session's child.
    dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; shift; exec "$@"' sh "$bus_file" "$binary" &
    app_pid=$!
    for _ in $(seq 1 100); do [ -s "$bus_file" ] && break; sleep 0.05; done
    [ -s "$bus_file" ] && reach+=("DBUS_SESSION_BUS_ADDRESS='$(head -n1 "$bus_file")'")
else
    "$binary" &
    app_pid=$!
fi
if [ ${#reach[@]} -gt 0 ]; then
    echo "To reach this Morvane from another terminal (URLs, gdbus), run there first:"
    echo "  export ${reach[*]}"
fi
set +e
wait "$app_pid"
status=$?
app_pid=""
exit "$status"
