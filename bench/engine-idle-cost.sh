#!/usr/bin/env bash
# CPU time per hour, wake-ups and memory of the engine while off, waiting and active, on the
# real desktop layer inside a private test desktop (target: under 2 s of CPU per hour while
# off or waiting, and at most 1.5 times the floor rows: bare timers at the engine's two rates).
# Usage: bench/engine-idle-cost.sh [build dir] [seconds per state]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target engine_idle_cost >/dev/null
exec "$here/scripts/with-test-env.sh" "$build/bench/engine_idle_cost" --seconds "${2:-60}"
