// A push button of the settings form: a small plate with a label; `destructive` draws the label
// in the warning colour, `prominent` fills the plate with the brand gradient.
import QtQuick
import Morvane.UI

Pressable {
    id: button

    property string text
    property bool prominent: false
    property bool destructive: false

    signal clicked()

    implicitWidth: label.implicitWidth + 22
    implicitHeight: label.implicitHeight + 10
    opacity: enabled ? 1 : 0.45

    focusRadius: 9
    Accessible.name: text
    onActivated: clicked()

    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: !button.prominent
        color: button.pressed ? Theme.withAlpha(Theme.primary, 0.16)
             : button.hovering ? Theme.withAlpha(Theme.primary, 0.11) : Theme.trackFill
        border.color: Theme.cardStroke
        border.width: 1
    }

    ThemeShape {
        anchors.fill: parent
        visible: button.prominent
        radius: 6
        fill: Theme.brand
        opacity: button.pressed ? 0.8 : 1
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
        color: button.prominent ? Theme.onBrand : button.destructive ? Theme.coral : Theme.primary
    }
}
