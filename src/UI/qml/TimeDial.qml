// A clock time as two wrapping segments, hours and minutes, each with arrows that light up
// under the pointer. `minutes` is the time as minutes of the day; edited() gives the new one.
import QtQuick
import Morvane.UI

Item {
    id: dial

    property int minutes: 0
    property int minuteStep: 1
    property real size: 22

    signal edited(int minutes)

    component DialSegment: Item {
        id: segment

        property int value
        property int lower: 0
        property int upper: 59
        property int step: 1
        readonly property bool hovering: hover.hovered
        property int lastDirection: 1

        signal shifted(int value)

        function shift(up) {
            lastDirection = up ? 1 : -1;
            shifted(Components.dialShifted(value, lower, upper, step, up));
        }

        implicitWidth: Math.max(dial.size * 1.3, digits.implicitWidth)
        implicitHeight: 14 + digits.implicitHeight + 14

        HoverHandler {
            id: hover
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
            objectName: "hours"
            anchors.verticalCenter: parent.verticalCenter
            value: Math.floor(dial.minutes / 60)
            lower: 0
            upper: 23
            step: 1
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
            objectName: "minutes"
            anchors.verticalCenter: parent.verticalCenter
            value: dial.minutes % 60
            lower: 0
            upper: 59
            step: Math.max(1, dial.minuteStep)
            onShifted: v => dial.edited(Components.timeWithMinute(dial.minutes, v))
        }
    }
}
