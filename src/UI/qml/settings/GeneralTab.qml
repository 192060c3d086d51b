// The settings window's general tab: start-up, workday end, the global hot key, the posting
// permission and the reset of all settings.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    required property ConfigStore configStore
    required property JiggleEngine engine
    property ViewHost host: null
    property SettingsFrame frame: null

    readonly property bool trusted: !!engine && engine.isTrusted

    width: parent ? parent.width : implicitWidth
    spacing: 18

    AppHeaderSection {}

    FormSection {
        header: qsTr("Allgemein")

        FormRow {
            title: qsTr("Bei der Anmeldung starten")
            help: qsTr("Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.")
            BrandSwitch {
                objectName: "launchAtLogin"
                isOn: !!tab.frame && tab.frame.launchAtLogin
                onToggled: on => tab.frame.setLaunchAtLogin(on)
            }
        }
        FormRow {
            title: qsTr("Beim Start sofort einschalten")
            help: qsTr("Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.")
            BrandSwitch {
                objectName: "activateOnLaunch"
                isOn: !!tab.frame && tab.frame.activateOnLaunch
                onToggled: on => tab.frame.setActivateOnLaunch(on)
            }
        }
        FormRow {
            title: qsTr("Feierabend")
            help: qsTr("Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.")
            TimeDial {
                objectName: "workdayEnd"
                size: 15
                minutes: tab.frame ? tab.frame.workdayEnd : 0
                onEdited: value => tab.frame.setWorkdayEnd(Math.floor(value / 60), value % 60)
            }
        }
    }

    FormSection {
        header: qsTr("Tastenkürzel")
        footer: qsTr("Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.")

        FormRow {
            title: qsTr("Globales Tastenkürzel")
            help: qsTr("Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.")
            BrandSwitch {
                objectName: "hotKeyEnabled"
                isOn: !!tab.frame && tab.frame.hotKeyEnabled
                onToggled: on => tab.frame.setHotKeyEnabled(on)
            }
        }
        FormRow {
            objectName: "hotKeyRow"
            title: qsTr("Kürzel")
            enabled: !!tab.frame && tab.frame.hotKeyEnabled
            ShortcutRecorder {
                objectName: "recorder"
                configStore: tab.configStore
                hotKeyEnabled: !!tab.frame && tab.frame.hotKeyEnabled
            }
        }
    }

    FormSection {
        header: qsTr("Berechtigungen")
        footer: qsTr("Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.")

        FormRow {
            fill: true
            Item {
                width: parent.width
                implicitHeight: Math.max(texts.implicitHeight, buttons.implicitHeight)

                Rectangle {
                    id: dot
                    objectName: "permissionDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    radius: 4.5
                    color: tab.trusted ? Theme.mint : Theme.amber
                }
                Column {
                    id: texts
                    anchors.left: dot.right
                    anchors.leftMargin: 10
                    anchors.right: buttons.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text {
                        text: qsTr("Eingaben über XTest")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.primary
                    }
                    Text {
                        objectName: "permissionState"
                        width: parent.width
                        text: tab.trusted ? qsTr("Vorhanden – alles bereit.")
                                          : qsTr("Nicht vorhanden – Bewegungen sind blockiert.")
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        color: Theme.secondary
                        wrapMode: Text.WordWrap
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    FormButton {
                        objectName: "recheck"
                        prominent: !tab.trusted
                        text: qsTr("Erneut prüfen")
                        help: qsTr("Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.")
                        onClicked: {
                            if (!tab.host)
                                return;
                            tab.host.requestPostingPermission();
                            if (tab.engine)
                                tab.engine.isTrusted = tab.host.isPostingPermitted();
                        }
                    }
                }
            }
        }
    }

    FormSection {
        footer: qsTr("Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.")

        FormRow {
            fill: true
            Item {
                width: parent.width
                implicitHeight: resetButton.implicitHeight
                FormButton {
                    id: resetButton
                    objectName: "reset"
                    anchors.right: parent.right
                    text: qsTr("Einstellungen zurücksetzen …")
                    help: qsTr("Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.")
                    onClicked: confirmReset.open()
                }
            }
        }
    }

    ConfirmationDialog {
        id: confirmReset
        objectName: "confirmReset"
        title: qsTr("Alle Einstellungen zurücksetzen?")
        message: qsTr("Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.")
        actionText: qsTr("Zurücksetzen")
        onConfirmed: tab.frame.resetConfig()
    }
}
