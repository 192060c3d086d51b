# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# KDE Plasma 5.27: kded5 (its statusnotifierwatcher module owns the StatusNotifierWatcher),
# kwin_x11 and plasmashell with its first-start layout (a bottom panel with the system tray).
# The bus starts xdg-desktop-portal-kde when asked, which tells apps of a light/dark switch.
export XDG_CURRENT_DESKTOP=KDE DESKTOP_SESSION=plasma KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
exported+=(KDE_FULL_SESSION KDE_SESSION_VERSION)
tray=sni
patience=90
panel_region=1280x44+0+756

desktop_start() {
    launch kded5 kded5
    launch kwin_x11 kwin_x11
    launch plasmashell plasmashell --no-respawn
}

desktop_dark() {
    # The same switch System Settings makes; it changes the running shell at once.
    lookandfeeltool -a org.kde.breezedark.desktop
}
