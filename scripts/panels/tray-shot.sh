#!/usr/bin/env bash
# Takes a picture of a running panel (start-panel.sh) and reports its colours: the panel's own,
# and each item drawn on it (place and colour, with the contrast against the panel). Pick the
# Morvane icon by its place; --region narrows the picture to it.
#   tray-shot.sh <state dir> [--region WxH+X+Y] [out.png]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
state=${1:?usage: tray-shot.sh <state dir> [--region WxH+X+Y] [out.png]}
shift
region=$(cat "$state/panel-region")
if [ "${1:-}" = --region ]; then
    region=$2
    shift 2
fi
mkdir -p "$state/shots"
out=${1:-$state/shots/tray-$(date +%H%M%S).png}
# shellcheck source=/dev/null
. "$state/env"
import -window root -crop "$region" +repage "$out"
echo "$out ($region)"
read -r left top < <(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\1 \2/' <<<"$region")
convert "$out" -depth 8 ppm:- | python3 "$here/tray-colours.py" "$left" "$top"
