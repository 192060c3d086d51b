#!/usr/bin/env bash
# Glide cadence on a real X display: median and 99th percentile of the time between posted
# pointer moves (target 8-9 ms and at most 12 ms) and CPU time per glide.
# Usage: bench/glide-timing.sh [build dir] [glides]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target bench_glide >/dev/null
exec "$here/scripts/with-test-env.sh" "$build/bench/bench_glide" "${2:-30}"
