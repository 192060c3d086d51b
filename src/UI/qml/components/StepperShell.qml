// The capsule shared by the steppers: minus, the value, plus. From the keyboard it is one stop
// whose arrow keys press minus and plus.
import QtQuick
import Morvane.UI

Item {
    id: shell

    property string text
    property real minimumTextWidth: 14
    property bool canDecrement: true
    property bool canIncrement: true
    // The spoken name; a row names the stepper beside it with its own title.
    property string label

    signal decrement()
    signal increment()

    implicitWidth: row.implicitWidth + 5
    implicitHeight: row.implicitHeight + 5

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.SpinBox
    Accessible.name: label
    Accessible.description: text
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onIncreaseAction: if (canIncrement) increment()
    Accessible.onDecreaseAction: if (canDecrement) decrement()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Right) {
            if (canIncrement)
                increment();
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Left) {
            if (canDecrement)
                decrement();
        } else {
            return;
        }
        event.accepted = true;
    }

    FocusRing {
        radius: height / 2
    }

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
