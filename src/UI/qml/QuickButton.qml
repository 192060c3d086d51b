// A small capsule button of the quick starts.
import QtQuick
import Morvane.UI

Item {
    id: button

    property string title
    property string help
    readonly property bool hovering: area.containsMouse

    signal activated()

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: help
    Accessible.onPressAction: button.activated()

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

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated()
    }

    HelpTip {
        text: button.help
    }
}
