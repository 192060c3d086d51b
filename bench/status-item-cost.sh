#!/usr/bin/env bash
# What the panel icon costs a panel that re-reads it after each change (Plasma, XFCE): change
# signals per minute and bytes per read of all properties, for off / countdown / wiggle; once
# run from the build tree (drawn pictures) and once installed (theme icon names).
# Given desktops (xfce mate lxqt cinnamon plasma gnome) and the real-panel harness
# (scripts/panels, or MORVANE_PANELS=<its folder>), then also the panel's side: the CPU each
# process of that desktop's session uses over the same time with Morvane off and with its icon
# wiggling, and Morvane's own CPU in the active phase with the animation off and on, Morvane
# installed into the session's ~/.local (or under MORVANE_BENCH_PREFIX).
# Usage: bench/status-item-cost.sh [build dir] [seconds per state] [desktop...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
seconds=${2:-60}
shift $(($# >= 2 ? 2 : $#))
desktops=("$@")
cmake --build "$build" --target morvane status_item_cost >/dev/null
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "== run from the build tree"
"$here/scripts/with-test-env.sh" "$build/bench/status_item_cost" --program "$build/src/App/morvane" --seconds "$seconds"
echo "== installed"
"$here/scripts/with-test-env.sh" "$build/bench/status_item_cost" --program "$prefix/bin/morvane" --seconds "$seconds"
[ ${#desktops[@]} -eq 0 ] && exit 0

panels=${MORVANE_PANELS:-$here/scripts/panels}
if [ ! -x "$panels/start-panel.sh" ]; then
    echo "== no real panels: $panels/start-panel.sh is missing (set MORVANE_PANELS)" >&2
    exit 1
fi

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local limit=$1
    shift
    for _ in $(seq 1 $((limit * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Whether the watcher lists an item of process $1 (by bus name, or bus name and path).
item_registered() {
    local entry name
    for entry in $(gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems \
        2>/dev/null | grep -o "'[^']*'" | tr -d "'"); do
        name=${entry%%/*}
        gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
            -m org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
            grep -q "(uint32 $1,)" && return 0
    done
    return 1
}

new_icons() { grep -c 'member=NewIcon$' "$MORVANE_PANEL_STATE/logs/dbus-monitor.log" || true; }

# At least eight NewIcon signals within three seconds: the wiggle runs.
wiggling() {
    local before
    before=$(new_icons)
    sleep 3
    [ $(($(new_icons) - before)) -ge 8 ]
}

# CPU seconds every thread of process $1 has used, to the nanosecond.
cpu_seconds() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ used += $1 } END { printf "%.6f\n", used / 1e9 }'
}

# Morvane's settings: a first-run user, the shortest idle delay (the session moves soon after
# the start), the animation on ($1 true) or off.
write_config() {
    mkdir -p "$XDG_CONFIG_HOME/Morvane"
    cat >"$XDG_CONFIG_HOME/Morvane/Morvane.conf" <<CONF
[General]
config.v1="{\\"idleDelay\\": 15, \\"showMenuBarCountdown\\": true, \\"animateMenuIcon\\": $1}"
installLocation.dismissed=true
didPromptAccessibility=true
updates.automaticallyChecks=false
CONF
}

# Switches the engine on for 30 minutes, once Morvane answers on the bus.
intent() {
    gdbus call --session -d app.morvane.Morvane -o /app/morvane/Morvane -m "app.morvane.Intents.$1" "${@:2}" 2>/dev/null
}
session_started() { intent Start 30 >/dev/null && intent Status | grep -q true; }
start_session() { wait_for 30 session_started; }

stop_morvane() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# One desktop's session: Morvane's own CPU in the active phase with the animation off; then,
# with it on, the session's CPU with Morvane off for $seconds, then switched on and wiggling.
panel_cost() {
    local desktop=$1 env state pid
    env=$(mktemp)
    if ! "$panels/start-panel.sh" "$desktop" >"$env" 2>/dev/null; then
        echo "== $desktop: the panel did not start"
        rm -f "$env"
        return 0
    fi
    # shellcheck disable=SC1090
    . "$env"
    rm -f "$env"
    state=$MORVANE_PANEL_STATE
    local install=${MORVANE_BENCH_PREFIX:-$HOME/.local}
    cmake --install "$build" --prefix "$install" >/dev/null

    # The animation off: nothing tells that the active phase has begun, so the idle delay and
    # a margin after the start.
    local still_cpu still_icons
    write_config false
    "$install/bin/morvane" >"$state/logs/morvane-still.log" 2>&1 &
    pid=$!
    if ! wait_for 30 item_registered "$pid"; then
        echo "== $desktop: Morvane's item did not register"
        stop_morvane "$pid"
        "$panels/stop-panel.sh" "$state" >/dev/null 2>&1 || true
        return 0
    fi
    sleep 5
    start_session || echo "== $desktop: the engine did not start"
    sleep 25
    still_icons=$(new_icons)
    still_cpu=$(cpu_seconds "$pid")
    sleep "$seconds"
    still_cpu=$(awk -v a="$still_cpu" -v b="$(cpu_seconds "$pid")" 'BEGIN { print b - a }')
    still_icons=$(($(new_icons) - still_icons))
    stop_morvane "$pid"

    write_config true
    "$install/bin/morvane" >"$state/logs/morvane.log" 2>&1 &
    pid=$!
    local off active wiggle_cpu wiggle_icons
    off=$(mktemp)
    active=$(mktemp)
    if ! wait_for 30 item_registered "$pid"; then
        echo "== $desktop: Morvane's item did not register"
    else
        sleep 5 # the panel reads the new item
        "$panels/panel-cpu.sh" "$state" "$seconds" "$pid" >"$off"
        start_session || echo "== $desktop: the engine did not start"
        if ! wait_for 60 wiggling; then
            echo "== $desktop: the icon did not start to wiggle"
        else
            wiggle_icons=$(new_icons)
            wiggle_cpu=$(cpu_seconds "$pid")
            "$panels/panel-cpu.sh" "$state" "$seconds" "$pid" >"$active"
            wiggle_cpu=$(awk -v a="$wiggle_cpu" -v b="$(cpu_seconds "$pid")" 'BEGIN { print b - a }')
            wiggle_icons=$(($(new_icons) - wiggle_icons))
            echo "== $desktop, installed in $install: CPU over ${seconds} s, Morvane off vs. wiggling"
            printf '  %-18s %8s %8s %9s\n' process off active "added"
            # Lines of panel-cpu.sh: "<seconds> s <percent> % <name> (pid <pid>)".
            awk -v span="$seconds" -v morvane="$pid" '
                function key(line) { sub(/^ *[0-9.]+ s +[0-9.]+ % +/, "", line); return line }
                FNR == NR && / s / && !/total$/ { off[key($0)] = $1; next }
                / s / && !/total$/ { on[key($0)] = $1 }
                END {
                    for (k in off) if (!(k in on)) on[k] = 0
                    for (k in on) {
                        added = on[k] - off[k]
                        name = k; sub(/ \(pid .*/, "", name)
                        if (index(k, "(pid " morvane ")")) name = "(Morvane itself)"
                        else if (name != "dbus-monitor") rest += added
                        printf "%f\t  %-18s %7.2fs %7.2fs %8.2f%%\n", added, name, off[k], on[k], 100 * added / span
                    }
                    printf "%f\t  %-18s %17s %8.2f%%\n", -1e9, "session, added", "", 100 * rest / span
                }' "$off" "$active" | sort -t "$(printf '\t')" -k1,1 -rg | cut -f2-
            echo "  (session: every process but Morvane and the harness's dbus-monitor)"
            echo "== $desktop: Morvane's own CPU in the active phase, animation off vs. on"
            awk -v span="$seconds" -v still="$still_cpu" -v wiggle="$wiggle_cpu" \
                -v still_icons="$still_icons" -v wiggle_icons="$wiggle_icons" 'BEGIN {
                    m = 60 / span; added = (wiggle - still) * m; changes = (wiggle_icons - still_icons) * m
                    printf "  still     %7.3f s/min  %5.0f NewIcon/min\n", still * m, still_icons * m
                    printf "  wiggling  %7.3f s/min  %5.0f NewIcon/min\n", wiggle * m, wiggle_icons * m
                    printf "  added     %7.3f s/min  (%.2f %% of a core), %.2f ms per icon change\n",
                        added, added * 100 / 60, (changes > 0 ? added * 1000 / changes : 0)
                }'
        fi
    fi
    rm -f "$off" "$active"
    stop_morvane "$pid"
    "$panels/stop-panel.sh" "$state" >/dev/null 2>&1 || true
}

for desktop in "${desktops[@]}"; do
    (panel_cost "$desktop")
done
