// The capsule shared by the steppers: minus, the value, plus.
import QtQuick
import Morvane.UI

Item {
    id: shell

    property string text
    property real minimumTextWidth: 14
    property bool canDecrement: true
    property bool canIncrement: true

    signal decrement()
    signal increment()

    implicitWidth: row.implicitWidth + 5
    implicitHeight: row.implicitHeight + 5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.trackFill
    }

    Row {
        id: row
        anchors.centerIn: parent
        StepButton {
            objectName: "minus"
            symbol: "minus"
            isEnabled: shell.canDecrement
            onActivated: shell.decrement()
        }
        RollingText {
            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(shell.minimumTextWidth, implicitWidth)
            text: shell.text
            font.family: Theme.roundedFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.primary
        }
        StepButton {
            objectName: "plus"
            symbol: "plus"
            isEnabled: shell.canIncrement
            onActivated: shell.increment()
        }
    }
}
