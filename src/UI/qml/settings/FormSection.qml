// One section of the settings window's grouped form: an optional header, its rows on a rounded
// plate with hairlines between them, and an optional footer in the secondary colour.
import QtQuick
import Morvane.UI

Column {
    id: section

    property string header
    property string footer
    default property alias rows: plateRows.data

    width: parent ? parent.width : implicitWidth
    spacing: 6

    Text {
        visible: section.header.length > 0
        x: 2
        width: parent.width - 4
        text: section.header
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.primary
        elide: Text.ElideRight
    }

    Item {
        width: parent.width
        implicitHeight: plateRows.implicitHeight
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.cardFill
            border.color: Theme.cardStroke
            border.width: 1
        }

        Column {
            id: plateRows
            width: parent.width
        }
    }

    Text {
        visible: section.footer.length > 0
        x: 2
        width: parent.width - 4
        text: section.footer
        font.family: Theme.fontFamily
        font.pixelSize: 11
        color: Theme.secondary
        wrapMode: Text.WordWrap
    }
}
