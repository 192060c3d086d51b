#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR for SECONDS each, from its seed corpus in
# fuzz/corpus/<name>/, and prints the executions and findings per target. The seeds stay as
# they are: new inputs go into BUILD_DIR/fuzz-corpus/<name>/, crashes into BUILD_DIR/fuzz-findings/.
set -uo pipefail
build_dir=${1:?usage: run-fuzzers.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The parsers need no display; Qt must not look for one.
export QT_QPA_PLATFORM=offscreen

status=0
summary=()
for seeds in "$source_dir"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  binary="$build_dir/fuzz/fuzz_$name"
  if [ ! -x "$binary" ]; then
    echo "missing fuzz target $binary" >&2
    status=1
    continue
  fi
  work="$build_dir/fuzz-corpus/$name"
  findings="$build_dir/fuzz-findings/$name"
  mkdir -p "$work" "$findings"
  log="$build_dir/fuzz-findings/$name.log"
  echo "== fuzz_$name for ${seconds}s"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 "$work" "$seeds" >"$log" 2>&1
  rc=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  found=$(find "$findings" -type f | wc -l)
  summary+=("$(printf '%-20s %12s executions  %s findings' "$name" "$runs" "$found")")
  if [ $rc -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "fuzz_$name found a fault (exit $rc); see $log and $findings" >&2
    tail -40 "$log" >&2
    status=1
  fi
done
echo "== fuzzing summary"
printf '%s\n' "${summary[@]}"
exit $status
