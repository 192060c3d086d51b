#!/usr/bin/env bash
# Starts the installed Morvane; without a display it starts a virtual one and says so.
set -euo pipefail
prefix="${1:-$HOME/.local}"
binary="$prefix/bin/morvane"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    log=$(mktemp /tmp/morvane-xvfb.XXXXXX)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$log.display" >"$log" 2>&1 &
    trap 'kill $! 2>/dev/null || true' EXIT
    for _ in $(seq 1 100); do [ -s "$log.display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$log.display")"
    echo "No display found: started a virtual one (Xvfb) on $DISPLAY. Morvane runs there, unseen."
fi

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/bus" ]; then
    echo "No session bus found: starting a private one for Morvane."
    exec dbus-run-session -- "$binary"
fi
exec "$binary"
