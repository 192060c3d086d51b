// The popover's statistics tab: today, the week and the streak as tiles, the last seven days
// as a bar chart, today's counters and the deletion of the history.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    property QtObject stats: null
    property bool confirmReset: false

    width: parent ? parent.width : implicitWidth
    spacing: 10

    StatsTabModel {
        id: figures
        stats: tab.stats
    }

    // One figure with its caption and symbol.
    component StatTile: Item {
        id: tile
        property string title
        property string value
        property string symbol
        property string help

        implicitHeight: tileColumn.implicitHeight + 20

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.cardFill
            border.color: Theme.cardStroke
            border.width: 1
        }
        Column {
            id: tileColumn
            x: 10
            y: 10
            width: tile.width - 20
            spacing: 6
            Row {
                spacing: 4
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: tile.symbol
                    size: 10.5
                    color: Theme.secondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.secondary
                }
            }
            Text {
                objectName: "value"
                width: parent.width
                height: 20
                text: tile.value
                textFormat: Text.PlainText
                font.family: Theme.roundedFamily
                font.pixelSize: 15
                font.weight: Font.Bold
                color: Theme.primary
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        HelpTip {
            text: tile.help
        }
    }

    Row {
        id: tiles
        width: parent.width
        spacing: 8
        readonly property real tileWidth: (width - 2 * spacing) / 3

        StatTile {
            objectName: "todayTile"
            width: tiles.tileWidth
            title: qsTr("Heute")
            symbol: "sun.max"
            value: figures.todayText
            help: qsTr("So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).")
        }
        StatTile {
            objectName: "weekTile"
            width: tiles.tileWidth
            title: qsTr("7 Tage")
            symbol: "calendar"
            value: figures.weekText
            help: qsTr("Wachzeit der letzten sieben Tage einschließlich heute.")
        }
        StatTile {
            objectName: "streakTile"
            width: tiles.tileWidth
            //: Anzahl aufeinanderfolgender aktiver Tage
            title: qsTr("Serie")
            symbol: "flame"
            value: figures.streakText
            help: qsTr("Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.")
        }
    }

    Card {
        objectName: "chartCard"
        spacing: 10

        Text {
            text: qsTr("Wachzeit der letzten 7 Tage")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.primary
            HelpTip {
                text: qsTr("Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.")
            }
        }

        Item {
            id: chart
            objectName: "chart"
            width: parent.width
            height: 132

            // The abbreviated weekday of the hovered bar, or nothing.
            property var selected: null
            readonly property var bars: figures.bars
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
                model: figures.marks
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
                    readonly property bool isSelected: chart.selected === modelData.weekday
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
                readonly property int index: {
                    for (let i = 0; i < chart.bars.length; ++i) {
                        if (chart.bars[i].weekday === chart.selected)
                            return i;
                    }
                    return -1;
                }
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
                visible: figures.isEmpty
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
                    const i = hovered ? chart.barIndexAt(point.position.x) : -1;
                    chart.selected = i >= 0 ? chart.bars[i].weekday : null;
                }
                onPointChanged: follow()
                onHoveredChanged: follow()
            }
        }
    }

    Card {
        objectName: "countersCard"
        spacing: 8

        SettingRow {
            title: qsTr("Bewegungen heute")
            symbol: "cursorarrow.motionlines"
            TabularText {
                objectName: "movesToday"
                text: String(figures.movesToday)
                font.family: Theme.roundedFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.cardStroke
        }

        SettingRow {
            title: qsTr("Sitzungen heute")
            symbol: "power"
            TabularText {
                objectName: "sessionsToday"
                text: String(figures.sessionsToday)
                font.family: Theme.roundedFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.cardStroke
        }

        Item {
            width: parent.width
            implicitHeight: resetText.implicitHeight + 4
            height: implicitHeight

            Pressable {
                id: resetButton
                objectName: "resetHistory"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: resetText.implicitWidth
                height: resetText.implicitHeight
                focusRadius: 6
                Accessible.name: resetText.text
                onActivated: tab.confirmReset = true
                Text {
                    id: resetText
                    text: qsTr("Verlauf zurücksetzen …")
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.Medium
                    color: resetButton.hovering ? Theme.coral : Theme.secondary
                    Accessible.ignored: true
                }
                help: qsTr("Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.")
            }
        }
    }

    // Asks before the whole history goes.
    ConfirmationDialog {
        id: confirm
        objectName: "confirmReset"
        visible: tab.confirmReset
        onClosed: tab.confirmReset = false
        title: qsTr("Gesamten Verlauf löschen?")
        message: qsTr("Wachzeiten, Bewegungen und Serie werden auf null gesetzt.")
        actionText: qsTr("Löschen")
        onConfirmed: figures.resetHistory()
    }
}
