// A clock time as two wrapping segments, hours and minutes, each with arrows that light up
// under the pointer. `minutes` is the time as minutes of the day; edited() gives the new one.
// From the keyboard it is one stop: Left and Right pick the segment, Up and Down step it, Page
// Up and Page Down move the time by a quarter hour, digits type it; the wheel steps the segment
// under the pointer.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: dial

    property int minutes: 0
    property int minuteStep: 1
    property real size: 22
    // The spoken name; a row names the dial beside it with its own title.
    property string label
    property string help
    // The segment the keyboard works on: 0 hours, 1 minutes.
    property int selectedSegment: 0
    readonly property string value: Components.twoDigits(Math.floor(minutes / 60)) + ":"
                                    + Components.twoDigits(minutes % 60)
    // The digits typed so far into the selected segment, or -1.
    property int entered: -1

    signal edited(int minutes)

    function segment(index) { return index === 0 ? hours : minuteSegment; }
    function select(index) {
        selectedSegment = index;
        entered = -1;
    }
    function type(digit) {
        const target = segment(selectedSegment);
        const typed = Components.segmentTyped(entered, digit, target.upper);
        entered = typed.complete ? -1 : typed.value;
        target.write(typed.value);
        if (typed.complete && selectedSegment === 0)
            selectedSegment = 1;
    }

    activeFocusOnTab: enabled && visible
    // The tooltip hangs off the dial's own hover, so the segments keep theirs.
    ToolTip.text: help
    ToolTip.delay: 600
    ToolTip.visible: help.length > 0 && dialHover.hovered
    HoverHandler {
        id: dialHover
    }
    onActiveFocusChanged: entered = -1

    Accessible.role: Accessible.SpinBox
    Accessible.name: label
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onIncreaseAction: segment(selectedSegment).shift(true)
    Accessible.onDecreaseAction: segment(selectedSegment).shift(false)

    Keys.onPressed: event => {
        const key = event.key;
        if (key === Qt.Key_Up || key === Qt.Key_Down)
            segment(selectedSegment).shift(key === Qt.Key_Up);
        else if (key === Qt.Key_PageUp || key === Qt.Key_PageDown)
            edited(Components.timeMoved(minutes, key === Qt.Key_PageUp ? 15 : -15));
        else if (key === Qt.Key_Left || key === Qt.Key_Right)
            select(key === Qt.Key_Left ? 0 : 1);
        else if (key >= Qt.Key_0 && key <= Qt.Key_9)
            type(key - Qt.Key_0);
        else
            return;
        event.accepted = true;
    }

    component DialSegment: Item {
        id: segment

        property int value
        property int lower: 0
        property int upper: 59
        property int step: 1
        property bool selected: false
        readonly property bool hovering: hover.hovered
        property int lastDirection: 1
        // Wheel turns not yet worth a whole step.
        property real wheelRest: 0

        signal shifted(int value)

        function shift(up) {
            dial.entered = -1;
            lastDirection = up ? 1 : -1;
            shifted(Components.dialShifted(value, lower, upper, step, up));
        }
        function write(typed) {
            lastDirection = typed >= value ? 1 : -1;
            shifted(typed);
        }

        implicitWidth: Math.max(dial.size * 1.3, digits.implicitWidth)
        implicitHeight: 14 + digits.implicitHeight + 14

        HoverHandler {
            id: hover
        }

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => {
                segment.wheelRest += event.angleDelta.y;
                while (Math.abs(segment.wheelRest) >= 120) {
                    segment.shift(segment.wheelRest > 0);
                    segment.wheelRest -= segment.wheelRest > 0 ? 120 : -120;
                }
            }
        }

        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            radius: 5
            visible: segment.selected && dial.activeFocus
            color: "transparent"
            border.width: 2
            border.color: Theme.cyan
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                objectName: "up"
                width: dial.size * 1.3
                height: 14
                opacity: segment.hovering ? 1 : 0.35
                SymbolImage {
                    anchors.centerIn: parent
                    name: "chevron.up"
                    size: 9
                    color: Theme.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: segment.shift(true)
                }
            }
            RollingText {
                id: digits
                anchors.horizontalCenter: parent.horizontalCenter
                text: Components.twoDigits(segment.value)
                direction: segment.lastDirection
                font.family: Theme.roundedFamily
                font.pixelSize: Math.round(dial.size)
                font.weight: Font.Bold
                color: Theme.primary
            }
            Item {
                objectName: "down"
                width: dial.size * 1.3
                height: 14
                opacity: segment.hovering ? 1 : 0.35
                SymbolImage {
                    anchors.centerIn: parent
                    name: "chevron.down"
                    size: 9
                    color: Theme.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: segment.shift(false)
                }
            }
        }
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 2
        DialSegment {
            id: hours
            objectName: "hours"
            anchors.verticalCenter: parent.verticalCenter
            value: Math.floor(dial.minutes / 60)
            lower: 0
            upper: 23
            step: 1
            selected: dial.selectedSegment === 0
            onShifted: v => dial.edited(Components.timeWithHour(dial.minutes, v))
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            text: ":"
            font.family: Theme.roundedFamily
            font.pixelSize: Math.round(dial.size)
            font.weight: Font.Bold
            color: Theme.secondary
        }
        DialSegment {
            id: minuteSegment
            objectName: "minutes"
            anchors.verticalCenter: parent.verticalCenter
            value: dial.minutes % 60
            lower: 0
            upper: 59
            step: Math.max(1, dial.minuteStep)
            selected: dial.selectedSegment === 1
            onShifted: v => dial.edited(Components.timeWithMinute(dial.minutes, v))
        }
    }
}
