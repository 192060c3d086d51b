// A small capsule button of the quick starts.
import QtQuick
import Morvane.UI

Pressable {
    id: button

    property string title

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8

    Accessible.name: title
    Accessible.description: help

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.withAlpha(Theme.primary, button.hovering ? 0.12 : 0.06)
        border.color: Theme.cardStroke
        border.width: 1
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.title
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.primary
    }
}
