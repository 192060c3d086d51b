// A small round button of the steppers; lights up under the pointer. The keyboard and screen
// readers use the stepper around it, so the button itself is no stop of its own.
import QtQuick
import Morvane.UI

Pressable {
    id: button

    property string symbol
    property bool isEnabled: true

    implicitWidth: 22
    implicitHeight: 22
    enabled: isEnabled
    activeFocusOnTab: false
    Accessible.ignored: true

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
}
