// A small read-only information capsule; never wraps or truncates.
import QtQuick
import Morvane.UI

Item {
    id: chip

    property string symbol
    property string text
    property string help

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: help

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.trackFill
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.symbol
            size: 9.5
            color: Theme.secondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.secondary
        }
    }

    HelpTip {
        text: chip.help
    }
}
