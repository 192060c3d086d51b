# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# MATE 1.26: marco, mate-settings-daemon (XSETTINGS: the GTK theme) and mate-panel with Debian's
# default layout. The notification area applet runs as its own process, started by the bus
# (notification-area-applet); it owns the StatusNotifierWatcher and the XEmbed tray.
export XDG_CURRENT_DESKTOP=MATE DESKTOP_SESSION=mate
tray=sni
patience=40
panel_region=1280x24+0+0

desktop_start() {
    # Without a sound server the media-keys plugin's mixer retries many times a second (7 % of
    # a core), which would blur any CPU figure taken here.
    gsettings_set org.mate.SettingsDaemon.plugins.media-keys active false
    launch marco marco --no-composite
    launch mate-settings-daemon mate-settings-daemon
    launch mate-panel mate-panel
}

desktop_dark() {
    # mate-panel draws with the GTK theme, which mate-settings-daemon hands out.
    gsettings_set org.mate.interface gtk-theme Adwaita-dark
}
