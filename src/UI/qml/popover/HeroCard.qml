// The status card: the power orb, the state with its live countdown, chips and quick starts.
// Its colours follow the engine's phase.
import QtQuick
import Morvane.UI

Item {
    id: card

    required property JiggleEngine engine
    required property StatsStore stats
    // The countdowns run only while the card is on screen.
    property bool live: visible

    readonly property alias model: hero
    readonly property color tint: hero.phase === "waiting" ? Theme.cyan
                                : hero.phase === "active" ? Theme.mint
                                : hero.phase === "paused" ? Theme.amber
                                : Theme.secondary

    width: parent ? parent.width : implicitWidth
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 32

    HeroCardModel {
        id: hero
        engine: card.engine
        stats: card.stats
        running: card.live
    }

    // A long title wraps to a second line; its box holds the lines drawn, so the detail follows
    // 4 under the last of them.
    component TitleText: Text {
        width: parent.width
        font.family: Theme.roundedFamily
        font.pixelSize: 24
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.primary
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        radius: 20
        color: Theme.withAlpha(card.tint, 0.1)
        border.color: Theme.withAlpha(card.tint, 0.22)
        border.width: 1
        Behavior on color { PhaseChange {} }
        Behavior on border.color { PhaseChange {} }
    }

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        Item {
            width: parent.width
            implicitHeight: Math.max(orb.implicitHeight, texts.implicitHeight)
            height: implicitHeight

            PowerOrb {
                id: orb
                objectName: "orb"
                anchors.verticalCenter: parent.verticalCenter
                phase: hero.phase
                live: card.live
                help: hero.orbHelp
                accessibleName: hero.orbName
                onActivated: hero.toggle()
            }

            Column {
                id: texts
                anchors.left: orb.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                // The title cross-fades to a new one: the one leaving fades out over it.
                Item {
                    width: parent.width
                    implicitHeight: title.implicitHeight
                    height: implicitHeight

                    TitleText {
                        id: leavingTitle
                        objectName: "leavingTitle"
                        opacity: 0
                    }
                    TitleText {
                        id: title
                        objectName: "title"
                        text: hero.title
                        property string shown
                        onTextChanged: {
                            if (shown.length > 0) {
                                leavingTitle.text = shown;
                                titleChange.restart();
                            }
                            shown = title.text;
                        }
                    }
                    ParallelAnimation {
                        id: titleChange
                        PhaseChange { target: leavingTitle; property: "opacity"; from: 1; to: 0 }
                        PhaseChange { target: title; property: "opacity"; from: 0; to: 1 }
                    }
                }

                Text {
                    objectName: "detail"
                    width: parent.width
                    text: hero.detail
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        FlowLayout {
            objectName: "chips"
            width: parent.width
            spacing: 5
            lineSpacing: 5
            Repeater {
                model: hero.chips
                delegate: MetaChip {
                    required property var model
                    symbol: model.symbol
                    text: model.text
                    help: model.help
                }
            }
        }

        FlowLayout {
            objectName: "quickStarts"
            width: parent.width
            spacing: 5
            lineSpacing: 5

            Item {
                implicitWidth: timer.width
                implicitHeight: 21
                SymbolImage {
                    id: timer
                    anchors.verticalCenter: parent.verticalCenter
                    name: "timer"
                    size: 10
                    color: Theme.tertiary
                }
                HelpTip {
                    text: qsTr("Schnellstart: Morvane für eine feste Zeit einschalten")
                }
            }

            Repeater {
                model: hero.quickStarts
                delegate: QuickButton {
                    required property var model
                    required property int index
                    title: model.title
                    help: model.help
                    onActivated: hero.quickStart(index)
                }
            }
        }
    }
}
