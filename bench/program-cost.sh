#!/usr/bin/env bash
# The whole program's cost on a private test desktop: at rest against a bare tray program, with
# the popover open on a software GL, and memory after a burst of D-Bus Toggle calls (targets:
# at most 1.5x the floor's CPU and 30 MB at rest; at most 5 % of a core and 100 MB with the
# popover open; no growth from the toggles).
# Usage: bench/program-cost.sh [build dir] [seconds per state] [toggle calls] [--parts rest,popover,toggles]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target morvane tray_floor program_cost >/dev/null
exec "$here/scripts/with-test-env.sh" "$build/bench/program_cost" --program "$build/src/App/morvane" \
    --floor "$build/bench/tray_floor" --seconds "${2:-30}" --toggles "${3:-10000}" "${@:4}"
