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
  python3-gi gir1.2-dbusmenu-glib-0.4
  qt6-translations-l10n
  fonts-dejavu-core fonts-cantarell fonts-comfortaa fonts-roboto-unhinted fonts-quicksand
  fonts-noto-cjk
)

missing=()
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
for p in "${packages[@]}"; do
  grep -qx "$p installed" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
