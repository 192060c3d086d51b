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

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.withAlpha(card.tint, 0.1)
        border.color: Theme.withAlpha(card.tint, 0.22)
        border.width: 1
        Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Behavior on border.color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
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

                // Long titles in some languages shrink, then wrap, and stay inside the card.
                Text {
                    id: title
                    objectName: "title"
                    width: parent.width
                    text: hero.title
                    font.family: Theme.roundedFamily
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 0.95
                    color: Theme.primary
                    Behavior on text {
                        SequentialAnimation {
                            NumberAnimation { target: title; property: "opacity"; to: 0; duration: 120 }
                            PropertyAction {}
                            NumberAnimation { target: title; property: "opacity"; to: 1; duration: 180 }
                        }
                    }
                }

                Text {
                    objectName: "detail"
                    width: parent.width
                    text: hero.detail
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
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
