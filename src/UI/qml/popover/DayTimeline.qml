// The day as a bar with the schedule's window and a dot at the current time; redraws once a
// minute. Times are minutes of the day.
import QtQuick
import Morvane.UI

Item {
    id: timeline

    property int start: 0
    property int end: 0
    readonly property var segments: Components.timelineSegments(start, end)
    property real nowFraction: Components.timelineNow()

    width: parent ? parent.width : implicitWidth
    implicitWidth: 200
    implicitHeight: 8 + 5 + labels.implicitHeight

    Timer {
        interval: 60000
        repeat: true
        running: timeline.visible
        onTriggered: timeline.nowFraction = Components.timelineNow()
    }

    Item {
        id: bar
        objectName: "bar"
        width: parent.width
        height: 8

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Theme.trackFill
        }

        Repeater {
            model: timeline.segments
            delegate: ThemeShape {
                objectName: "segment"
                required property var modelData
                x: modelData.start * bar.width
                // A window of a minute still shows; but never past the bar's end.
                width: Math.min(Math.max((modelData.end - modelData.start) * bar.width, 6),
                                bar.width - x)
                height: bar.height
                radius: -1
                fill: Theme.brand
            }
        }

        Rectangle {
            objectName: "now"
            width: 11
            height: 11
            radius: 5.5
            x: timeline.nowFraction * bar.width - 5.5
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.primary
            border.color: Theme.background
            border.width: 2
        }
    }

    Item {
        id: labels
        anchors.top: bar.bottom
        anchors.topMargin: 5
        width: parent.width
        implicitHeight: zero.implicitHeight
        Repeater {
            model: ["0", "6", "12", "18", "24"]
            delegate: Text {
                required property string modelData
                required property int index
                x: index === 0 ? 0 : index === 4 ? labels.width - width
                                 : (labels.width - width) * index / 4
                text: modelData
                font.family: Theme.roundedFamily
                font.pixelSize: 9
                font.weight: Font.DemiBold
                color: Theme.tertiary
            }
        }
        Text {
            id: zero
            visible: false
            text: "0"
            font.pixelSize: 9
        }
    }
}
