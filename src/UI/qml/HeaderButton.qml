// A round symbol button of the popover's header.
import QtQuick
import Morvane.UI

Item {
    id: button

    property string symbol
    property string help
    readonly property bool hovering: area.containsMouse

    signal activated()

    implicitWidth: 26
    implicitHeight: 26

    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: button.activated()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.withAlpha(Theme.primary, button.hovering ? 0.09 : 0)
    }

    SymbolImage {
        anchors.centerIn: parent
        name: button.symbol
        size: 13
        color: Theme.secondary
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }

    HelpTip {
        text: button.help
    }
}
