// A push button of the settings form: a small plate with a label; `destructive` draws the label
// in the warning colour, `prominent` fills the plate with the brand gradient.
import QtQuick
import Morvane.UI

Item {
    id: button

    property string text
    property string help
    property bool prominent: false
    property bool destructive: false

    signal clicked()

    implicitWidth: label.implicitWidth + 22
    implicitHeight: label.implicitHeight + 10
    opacity: enabled ? 1 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 6
        visible: !button.prominent
        color: area.pressed ? Theme.withAlpha(Theme.primary, 0.16)
             : area.containsMouse ? Theme.withAlpha(Theme.primary, 0.11) : Theme.trackFill
        border.color: Theme.cardStroke
        border.width: 1
    }

    ThemeShape {
        anchors.fill: parent
        visible: button.prominent
        radius: 6
        fill: Theme.brand
        opacity: area.pressed ? 0.8 : 1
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

    HelpTip {
        text: button.help
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
