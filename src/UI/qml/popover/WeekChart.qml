// The last seven days' awake time as bars over an hour axis, with a readout above the hovered
// bar.
import QtQuick
import Morvane.UI

Item {
    id: chart

    // [{weekday, wideName, awakeText, fraction}], oldest day first, today last.
    property var bars: []
    // The value axis: [{label, fraction}] from the bottom up.
    property var marks: []
    // Shows the note that there is nothing to draw yet; the bars stay beneath it.
    property bool isEmpty: false
    // The hovered bar's place in `bars`, or -1: kept by place, so nothing searches the bars.
    property int hoveredIndex: -1
    // The abbreviated weekday of the hovered bar, or nothing.
    readonly property var selected: hoveredIndex >= 0 && hoveredIndex < bars.length
                                    ? bars[hoveredIndex].weekday : null
    readonly property real axisWidth: {
        let widest = 0;
        for (let i = 0; i < markRepeater.count; ++i) {
            const label = markRepeater.itemAt(i);
            if (label)
                widest = Math.max(widest, label.labelWidth);
        }
        return widest + 6;
    }
    readonly property real plotLeft: axisWidth
    readonly property real plotTop: 4
    readonly property real plotHeight: height - plotTop - 16
    readonly property real band: (width - plotLeft) / Math.max(1, bars.length)

    function barIndexAt(x) {
        if (x < plotLeft || x > width || bars.length === 0)
            return -1;
        return Math.min(bars.length - 1, Math.floor((x - plotLeft) / band));
    }

    Repeater {
        id: markRepeater
        model: chart.marks
        delegate: Item {
            required property var modelData
            readonly property real labelWidth: markLabel.implicitWidth
            readonly property real lineY: chart.plotTop + chart.plotHeight * (1 - modelData.fraction)
            Rectangle {
                x: chart.plotLeft
                y: parent.lineY
                width: chart.width - chart.plotLeft
                height: 1
                color: Theme.cardStroke
            }
            Text {
                id: markLabel
                x: 0
                y: parent.lineY - height / 2
                text: modelData.label
                font.family: Theme.fontFamily
                font.pixelSize: 9
                color: Theme.secondary
            }
        }
    }

    Repeater {
        id: barRepeater
        model: chart.bars
        delegate: Item {
            id: barSlot
            required property var modelData
            required property int index
            readonly property bool isSelected: chart.hoveredIndex === index
            objectName: "bar" + index
            x: chart.plotLeft + index * chart.band
            y: 0
            width: chart.band
            height: chart.height

            // Rounded at the top only: the bottom corners are cut off below the axis.
            Item {
                objectName: "fill"
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: chart.selected === null || barSlot.isSelected ? 1 : 0.45
                width: 18
                height: chart.plotHeight * barSlot.modelData.fraction
                y: chart.plotTop + chart.plotHeight - height
                clip: true
                Rectangle {
                    width: parent.width
                    height: parent.height + 4
                    radius: 4
                    color: Qt.rgba(31 / 255, 166 / 255, 122 / 255, 1)
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.plotTop + chart.plotHeight + 3
                text: barSlot.modelData.weekday
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Theme.secondary
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.wideName
            Accessible.description: modelData.awakeText
        }
    }

    // The readout above the hovered bar, kept inside the plot: clear of the axis labels on
    // the left and of the title above the chart.
    Rectangle {
        id: readout
        objectName: "readout"
        readonly property int index: chart.selected === null ? -1 : chart.hoveredIndex
        readonly property var bar: index >= 0 ? chart.bars[index] : null
        visible: bar !== null
        width: readoutColumn.implicitWidth + 14
        height: readoutColumn.implicitHeight + 8
        radius: 7
        color: Theme.background
        border.color: Theme.cardStroke
        border.width: 1
        x: {
            const centre = chart.plotLeft + (index + 0.5) * chart.band;
            return Math.max(chart.plotLeft, Math.min(chart.width - width, centre - width / 2));
        }
        y: bar ? Math.max(0, chart.plotTop + chart.plotHeight * (1 - bar.fraction) - 4 - height) : 0

        Column {
            id: readoutColumn
            anchors.centerIn: parent
            spacing: 1
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: readout.bar ? readout.bar.wideName : ""
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.secondary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: readout.bar ? readout.bar.awakeText : ""
                font.family: Theme.roundedFamily
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }
    }

    Text {
        objectName: "emptyText"
        visible: chart.isEmpty
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.")
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.secondary
    }

    HoverHandler {
        id: hover
        function follow() {
            chart.hoveredIndex = hovered ? chart.barIndexAt(point.position.x) : -1;
        }
        onPointChanged: follow()
        onHoveredChanged: follow()
    }
}
