#!/usr/bin/env bash
# Installs the Debian 12 packages Morvane needs to build, run and test, only those missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qttest
  qcoro-qt6-dev libicu-dev libssl-dev
  libxcb1-dev libxcb-xtest0-dev libxcb-screensaver0-dev libxcb-sync-dev libxcb-randr0-dev
  libxcb-keysyms1-dev libxcb-ewmh-dev libxcb-icccm4-dev libxcb-xkb-dev
  libxkbcommon-dev libxkbcommon-x11-dev
  bootstrap-icons
  clang libclang-rt-14-dev
  xvfb xauth dbus dbus-bin x11-utils trayer libglib2.0-bin
  lxqt-panel openbox
  python3-gi gir1.2-dbusmenu-glib-0.4 gir1.2-dbusmenu-gtk3-0.4 gir1.2-gtk-3.0
  qt6-translations-l10n
  fonts-dejavu-core fonts-cantarell fonts-comfortaa fonts-roboto-unhinted fonts-quicksand
  fonts-noto-cjk
)

missing=()
declare -A installed=()
while read -r name status; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# On a fresh machine unattended-upgrades often holds apt's locks: wait for it instead of failing.
# Both settings can be overridden (a test watches lock files of its own).
lock_timeout="${MORVANE_APT_LOCK_TIMEOUT:-1800}"
default_locks="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock"
read -r -a apt_locks <<<"${MORVANE_APT_LOCKS:-$default_locks}"

# The process holding one of those locks, read from /proc/locks (no root needed); empty if none.
lock_holder() {
    local file dev ino key fields
    for file in "${apt_locks[@]}"; do
        read -r dev ino < <(stat -L -c '%d %i' "$file" 2>/dev/null) || continue
        key=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$ino")
        while read -r -a fields; do
            # Waiting requests ("->") name the lock too, but do not hold it.
            [ "${fields[1]:-}" != "->" ] && [ "${fields[5]:-}" = "$key" ] && { echo "${fields[4]}"; return 0; }
        done </proc/locks
    done
    return 0
}

# apt-get update does not wait for the lists lock by itself, so every step waits here first;
# DPkg::Lock::Timeout covers the moment between this check and apt taking the lock.
wait_for_locks() {
    local holder waited=0
    holder=$(lock_holder)
    [ -n "$holder" ] || return 0
    local name
    name=$(cat "/proc/$holder/comm" 2>/dev/null || echo unknown)
    echo "Waiting for another package manager to finish: process $holder ($name) holds apt's lock" \
         "(giving up after $lock_timeout s)..."
    while [ -n "$holder" ] && [ "$waited" -lt "$lock_timeout" ]; do
        sleep 1
        waited=$((waited + 1))
        holder=$(lock_holder)
    done
    if [ -z "$holder" ]; then echo "The lock is free after $waited s; going on."; fi
}

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
wait_for_locks
$sudo apt-get -o "DPkg::Lock::Timeout=$lock_timeout" update -qq
wait_for_locks
$sudo apt-get -o "DPkg::Lock::Timeout=$lock_timeout" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
