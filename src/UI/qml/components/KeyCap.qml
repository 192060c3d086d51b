// A key-cap label, for example the global hot key. A label too long for `maximumWidth` is cut
// with an ellipsis; the text itself is left as it is.
import QtQuick
import Morvane.UI

Item {
    id: cap

    property string text
    property string help
    property real maximumWidth: 160

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: help

    implicitWidth: Math.min(maximumWidth, label.implicitWidth + 14)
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
        objectName: "label"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, cap.width - 14)
        elide: Text.ElideRight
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
