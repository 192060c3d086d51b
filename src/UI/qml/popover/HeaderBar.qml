// The popover's first row: mark and name, the global hot key, settings and quit.
import QtQuick
import Morvane.UI

Item {
    id: header

    property var config
    property ViewHost host: null

    width: parent ? parent.width : implicitWidth
    implicitHeight: 26

    Row {
        id: brand
        objectName: "brand"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        AppIcon {
            size: 26
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Morvane"
            font.family: Theme.roundedFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            color: Theme.primary
        }
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        KeyCap {
            objectName: "hotKey"
            anchors.verticalCenter: parent.verticalCenter
            // What the name and the two buttons leave, so a long key name never runs over them.
            maximumWidth: Math.max(0, header.width - brand.width - 8 - (settings.width + quit.width + 2 * controls.spacing))
            visible: !!header.config && header.config.hotKeyEnabled
            text: header.config ? header.config.hotKey.display : ""
            help: qsTr("Globales Tastenkürzel zum Ein- und Ausschalten")
        }

        HeaderButton {
            id: settings
            objectName: "settings"
            symbol: "gearshape"
            help: qsTr("Einstellungen")
            onActivated: if (header.host) header.host.showSettings()
        }

        HeaderButton {
            id: quit
            objectName: "quit"
            symbol: "xmark.circle"
            help: qsTr("Morvane beenden")
            onActivated: if (header.host) header.host.quit()
        }
    }
}
