// A small round button of the steppers; lights up under the pointer.
import QtQuick
import Morvane.UI

Item {
    id: button

    property string symbol
    property bool isEnabled: true
    readonly property bool hovering: area.containsMouse

    signal activated()

    implicitWidth: 22
    implicitHeight: 22

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.withAlpha(Theme.primary, button.hovering && button.isEnabled ? 0.1 : 0)
    }

    SymbolImage {
        anchors.centerIn: parent
        name: button.symbol
        size: 9.5
        color: button.isEnabled ? Theme.primary : Theme.withAlpha(Theme.secondary, 0.4)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.isEnabled
        onClicked: button.activated()
    }
}
