// The container of the popover tabs' sections: children stacked vertically on a translucent
// rounded plate, taking the full width offered.
import QtQuick
import Morvane.UI

Item {
    id: card

    property real spacing: 10
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28
    width: parent ? parent.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.cardFill
        border.color: Theme.cardStroke
        border.width: 1
    }

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: card.spacing
    }
}
