#!/usr/bin/env bash
# Runs a command inside a private test desktop: a virtual X display (Xvfb), a private D-Bus
# session bus and a temporary home, so no test reads or writes a real user's settings.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
root=$(mktemp -d /tmp/morvane-test.XXXXXX)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# -noreset: Xvfb would otherwise reset (pointer and all) whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$root/display" >"$root/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$root/display" ] && break
    sleep 0.05
done
[ -s "$root/display" ] || { echo "Xvfb did not start:" >&2; cat "$root/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$root/display")"
export QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QT_QUICK_CONTROLS_STYLE=Basic
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
# There is no system bus here; tests that need one start their own and hand it in.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$root/no-system-bus"

# The bus starts none of the machine's services: a desktop's own would take the names of the tests' stand-ins.
dbus-run-session --config-file="$here/tests/support/session-bus.conf" -- "$@"
