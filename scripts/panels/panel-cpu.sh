#!/usr/bin/env bash
# CPU seconds (user + system, from /proc/<pid>/stat) each process of a panel session used over
# the next N seconds, plus any pids given (Morvane's, say). A process that starts within the
# window counts from its start; one that ends within it is left out.
#   panel-cpu.sh <state dir> [seconds=60] [pid...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=panel-lib.sh
. "$here/panel-lib.sh"
state=$(cd "${1:?usage: panel-cpu.sh <state dir> [seconds] [pid...]}" && pwd)
seconds=${2:-60}
shift $(($# >= 2 ? 2 : 1))
tick=$(getconf CLK_TCK)

# pid, name and utime+stime in clock ticks; the name in stat may hold spaces, so its fields count from the last ")".
sample() {
    local pid stat
    for pid in $(marked_pids "$state") "$@"; do
        stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        echo "$pid $(tr " " _ <"/proc/$pid/comm") $(awk '{print $12 + $13}' <<<"${stat##*) }" )"
    done
}
before=$(sample "$@")
sleep "$seconds"
after=$(sample "$@")
echo "CPU seconds over ${seconds}s:"
join -a2 <(sort <<<"$before") <(sort <<<"$after") | awk -v tick="$tick" -v span="$seconds" '
    { used = (NF == 5 ? $5 - $3 : $3) / tick; total += used
      if (used > 0) printf "  %8.2f s  %5.1f %%  %s (pid %s)\n", used, 100 * used / span, (NF == 5 ? $4 : $2), $1 }
    END { printf "  %8.2f s  %5.1f %%  total\n", total, 100 * total / span }' | sort -rn
