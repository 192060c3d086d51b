# shellcheck shell=bash disable=SC2034,SC2154  # sourced by start-panel.sh, which reads and sets these names
# XFCE 4.18: xfwm4, xfsettingsd (hands the GTK theme to the panel through XSETTINGS), and
# xfce4-panel, whose systray plugin owns both the StatusNotifierWatcher and the XEmbed tray.
export XDG_CURRENT_DESKTOP=XFCE DESKTOP_SESSION=xfce
tray=sni
patience=30
panel_region=1280x27+0+0

desktop_start() {
    # Without a configuration the panel asks on first start which one to use and waits for an
    # answer; Debian's default one names plugins that are not installed, each a dialog.
    # So: one top panel with a menu, the task list, and on the right the tray and a clock.
    local channel=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$channel"
    cat >"$channel/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="dark-mode" type="bool" value="false"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
        <value type="int" value="3"/>
        <value type="int" value="4"/>
        <value type="int" value="5"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="applicationsmenu"/>
    <property name="plugin-2" type="string" value="tasklist"/>
    <property name="plugin-3" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
      <property name="style" type="uint" value="0"/>
    </property>
    <property name="plugin-4" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
    <property name="plugin-5" type="string" value="clock"/>
  </property>
</channel>
XML
    launch xfwm4 xfwm4 --compositor=off
    launch xfsettingsd xfsettingsd --no-daemon
    launch xfce4-panel xfce4-panel
}

desktop_dark() {
    xfconf-query -c xsettings -p /Net/ThemeName -s Adwaita-dark
    xfconf-query -c xfce4-panel -p /panels/dark-mode -s true
}
