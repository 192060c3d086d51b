// The popover's statistics tab: today, the week and the streak as tiles, the last seven days
// as a bar chart, today's counters and the deletion of the history.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    required property StatsStore stats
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

        WeekChart {
            objectName: "chart"
            width: parent.width
            height: 132
            bars: figures.bars
            marks: figures.marks
            isEmpty: figures.isEmpty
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
