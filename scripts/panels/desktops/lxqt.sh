# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# LXQt 1.2: openbox (LXQt's usual window manager) and lxqt-panel with Debian's default panel
# (bottom edge), whose statusnotifier plugin owns the StatusNotifierWatcher; its tray plugin
# holds the XEmbed selection. There is no settings daemon: the panel reads lxqt.conf itself.
# The defaults live under /usr/share/lxqt, so that has to be among the config dirs.
export XDG_CURRENT_DESKTOP=LXQt DESKTOP_SESSION=lxqt XDG_CONFIG_DIRS=/etc/xdg:/usr/share
exported+=(XDG_CONFIG_DIRS)
tray=sni
patience=30
panel_region=1280x32+0+768

desktop_start() {
    launch openbox openbox
    launch lxqt-panel lxqt-panel
}

desktop_prepare() {
    # Before the panel starts: it watches the file, but misses a write in its first moments.
    if [ "$dark" = 1 ]; then
        mkdir -p "$XDG_CONFIG_HOME/lxqt"
        sed 's/^theme=.*/theme=dark/' /usr/share/lxqt/lxqt.conf >"$XDG_CONFIG_HOME/lxqt/lxqt.conf"
    fi
}

desktop_dark() {
    : # written by desktop_prepare
}
