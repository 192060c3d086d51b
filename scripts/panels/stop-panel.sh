#!/usr/bin/env bash
# Stops everything start-panel.sh started for one state dir (found by the mark in each process's
# environment, so bus-activated services go too) and removes the dir unless --keep is given.
#   stop-panel.sh [--keep] <state dir>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=panel-lib.sh
. "$here/panel-lib.sh"
keep=0
[ "${1:-}" = --keep ] && { keep=1; shift; }
state=${1:?usage: stop-panel.sh [--keep] <state dir>}
state=$(cd "$state" && pwd)
case $state in /tmp/morvane-panel-*) ;; *) echo "stop-panel: $state is not a panel state dir" >&2; exit 2 ;; esac

mapfile -t pids < <(marked_pids "$state")
[ ${#pids[@]} -gt 0 ] && { kill -TERM "${pids[@]}" 2>/dev/null || true; }
for _ in $(seq 1 30); do
    mapfile -t pids < <(marked_pids "$state")
    [ ${#pids[@]} -eq 0 ] && break
    sleep 0.1
done
# Whatever ignored the polite request (some shells and daemons do) does not outlive the session.
[ ${#pids[@]} -gt 0 ] && { kill -KILL "${pids[@]}" 2>/dev/null || true; }
# The document portal mounts a FUSE file system in the runtime dir, and its helper unmounts it
# only when it outlives the portal; whatever is left is unmounted here, before anything is removed.
while read -r _ mountpoint _; do
    case $mountpoint in
    "$state"/*) fusermount3 -u -z "$mountpoint" 2>/dev/null || umount -l "$mountpoint" || true ;;
    esac
done </proc/mounts
if [ $keep = 1 ]; then
    echo "stopped; logs in $state/logs"
else
    rm -rf --one-file-system "$state"
fi
