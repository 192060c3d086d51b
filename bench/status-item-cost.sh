#!/usr/bin/env bash
# What the panel icon costs a panel that re-reads it after each change (Plasma, XFCE): change
# signals per minute and bytes per read of all properties, for off / countdown / wiggle; once
# run from the build tree (drawn pictures) and once installed (theme icon names).
# Usage: bench/status-item-cost.sh [build dir] [seconds per state]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
seconds=${2:-60}
cmake --build "$build" --target morvane status_item_cost >/dev/null
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "== run from the build tree"
"$here/scripts/with-test-env.sh" "$build/bench/status_item_cost" --program "$build/src/App/morvane" --seconds "$seconds"
echo "== installed"
"$here/scripts/with-test-env.sh" "$build/bench/status_item_cost" --program "$prefix/bin/morvane" --seconds "$seconds"
