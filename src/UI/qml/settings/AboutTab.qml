// The settings window's about tab: the update settings and check, the interface language with
// its relaunch, the version and the ways to reach the maker.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    property Updater updater: null
    property SettingsFrame frame: null

    readonly property bool checksAutomatically: !!updater && !!updater.automaticallyChecks

    width: parent ? parent.width : implicitWidth
    spacing: 18

    component LinkText: Pressable {
        id: link
        property string target
        property alias text: linkLabel.text
        implicitWidth: linkLabel.implicitWidth
        implicitHeight: linkLabel.implicitHeight
        focusRadius: 4
        Accessible.role: Accessible.Link
        Accessible.name: text
        onActivated: tab.frame.openUrl(link.target)
        Text {
            id: linkLabel
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: Theme.cyan
            font.underline: link.hovering
            Accessible.ignored: true
        }
    }

    component ValueText: Text {
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.secondary
    }

    AppHeaderSection {}

    FormSection {
        header: qsTr("Updates")

        FormRow {
            title: qsTr("Automatisch nach Updates suchen")
            help: qsTr("Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.")
            BrandSwitch {
                objectName: "automaticallyChecks"
                enabled: !!tab.updater
                isOn: tab.checksAutomatically
                onToggled: on => tab.updater.automaticallyChecks = on
            }
        }
        FormRow {
            objectName: "automaticallyDownloadsRow"
            title: qsTr("Updates automatisch laden und installieren")
            help: qsTr("Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.")
            enabled: tab.checksAutomatically
            BrandSwitch {
                objectName: "automaticallyDownloads"
                isOn: !!tab.updater && !!tab.updater.automaticallyDownloads
                onToggled: on => tab.updater.automaticallyDownloads = on
            }
        }
        FormRow {
            title: qsTr("Zuletzt gesucht")
            help: qsTr("Wann Morvane zuletzt nach einer neuen Version gefragt hat.")
            ValueText {
                objectName: "lastCheck"
                text: tab.frame ? tab.frame.lastCheckText(tab.updater && tab.updater.lastCheck
                                                              ? tab.updater.lastCheck : new Date(NaN))
                                : ""
            }
        }
        FormRow {
            fill: true
            Item {
                width: parent.width
                implicitHeight: checkButton.implicitHeight
                FormButton {
                    id: checkButton
                    objectName: "checkNow"
                    anchors.right: parent.right
                    enabled: !!tab.updater && !!tab.updater.canCheck
                    text: qsTr("Jetzt nach Updates suchen …")
                    help: qsTr("Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.")
                    onClicked: tab.updater.checkNow()
                }
            }
        }
    }

    FormSection {
        header: qsTr("Über")

        FormRow {
            title: qsTr("Sprache")
            help: qsTr("Sprache von Morvane – unabhängig von der Sprache deines Computers.")
            LanguagePicker {
                objectName: "language"
                frame: tab.frame
            }
        }
        FormRow {
            objectName: "restartRow"
            visible: !!tab.frame && tab.frame.restartPending
            height: visible ? implicitHeight : 0
            fill: true
            Item {
                width: parent.width
                implicitHeight: restartButton.implicitHeight
                Text {
                    anchors.left: parent.left
                    anchors.right: restartButton.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Die neue Sprache gilt nach einem Neustart von Morvane.")
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                }
                FormButton {
                    id: restartButton
                    objectName: "relaunch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Jetzt neu starten")
                    help: qsTr("Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.")
                    onClicked: tab.frame.relaunch()
                }
            }
        }
        FormRow {
            title: qsTr("Version")
            ValueText {
                objectName: "version"
                text: tab.frame ? tab.frame.version : ""
            }
        }
        FormRow {
            title: qsTr("Website")
            LinkText {
                objectName: "website"
                text: tab.frame ? tab.frame.websiteLabel : ""
                target: tab.frame ? tab.frame.website : ""
            }
        }
        FormRow {
            title: qsTr("Support")
            LinkText {
                objectName: "support"
                text: tab.frame ? tab.frame.supportLabel : ""
                target: tab.frame ? tab.frame.supportMail : ""
                help: qsTr("Schreib uns bei Fragen oder Problemen eine E-Mail.")
            }
        }
    }
}
