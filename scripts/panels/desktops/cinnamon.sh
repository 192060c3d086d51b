# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# Cinnamon 5.6: `cinnamon --replace` is window manager, compositor and panel in one (the panel is
# drawn by the shell, so there is no dock window). Its xapp status applet shows what
# xapp-sn-watcher, which owns the StatusNotifierWatcher, turns each item into; the watcher only
# starts on a desktop named Cinnamon.
export XDG_CURRENT_DESKTOP=X-Cinnamon DESKTOP_SESSION=cinnamon
tray=sni
patience=60
panel_region=1280x40+0+760

desktop_start() {
    # The printers applet needs CUPS on a system bus; failing, it puts up a startup warning.
    gsettings_set org.cinnamon enabled-applets \
        "$(gsettings get org.cinnamon enabled-applets | sed "s/, '[^']*printers@cinnamon.org[^']*'//")"
    # Cinnamon's own theme has a dark panel and Debian ships no light one, so the light panel is
    # that theme with the panel's colours turned round, made here in the session's home.
    local light=$XDG_DATA_HOME/themes/Cinnamon-Light-Panel/cinnamon
    mkdir -p "$light"
    cat >"$light/cinnamon.css" <<'CSS'
@import url("/usr/share/cinnamon/theme/cinnamon.css");
#panel { color: #2e3436; background-color: #f6f5f4; }
.applet-box, .applet-label, .applet-icon, .system-status-icon { color: #2e3436; }
.applet-box:hover, .applet-box:checked, .applet-box:hover > .applet-label,
.applet-box:checked > .applet-label, .applet-box:hover .applet-icon,
.applet-box:checked .applet-icon { color: #000000; }
CSS
    [ "$dark" = 1 ] || gsettings_set org.cinnamon.theme name Cinnamon-Light-Panel
    launch cinnamon cinnamon --replace
    # A real session starts it from autostart once the panel is up.
    wait_until 40 "Cinnamon on the bus" bus_name_owned org.Cinnamon
    launch xapp-sn-watcher /usr/libexec/xapps/sn-watcher/xapp-sn-watcher
}

desktop_dark() {
    # Cinnamon's own theme, as installed: the panel is #555555.
    gsettings_set org.cinnamon.theme name cinnamon
}
