// A round symbol button of the popover's header.
import QtQuick
import Morvane.UI

Pressable {
    id: button

    property string symbol

    implicitWidth: 26
    implicitHeight: 26

    Accessible.name: help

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
}
