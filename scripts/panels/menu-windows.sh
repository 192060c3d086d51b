#!/usr/bin/env bash
# Lists the menu windows on a panel session's display: GTK and Qt menus are override-redirect
# top-level windows typed _NET_WM_WINDOW_TYPE_POPUP_MENU or _DROPDOWN_MENU, mapped while shown.
# One line each: window, type, map state, geometry, the process that drew it.
#   menu-windows.sh <state dir>
set -euo pipefail
state=${1:?usage: menu-windows.sh <state dir>}
# shellcheck source=/dev/null
. "$state/env"
for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
    case $type in *_MENU*) ;; *) continue ;; esac
    pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | awk '{print $NF}')
    info=$(xwininfo -id "$window" | awk '/Map State:/ {state = $NF} /Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
        END {printf "%s %dx%d+%d+%d", state, w, h, x, y}')
    echo "$window ${type##*_NET_WM_WINDOW_TYPE_} $info $(cat "/proc/$pid/comm" 2>/dev/null || echo "pid $pid")"
done
