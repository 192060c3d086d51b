// A key-cap label, for example the global hot key.
import QtQuick
import Morvane.UI

Item {
    id: cap

    property string text
    property string help

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: help

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.trackFill
        border.color: Theme.cardStroke
        border.width: 1
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: cap.text
        font.family: Theme.roundedFamily
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.secondary
    }

    HelpTip {
        text: cap.help
    }
}
