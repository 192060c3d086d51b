// A row of the settings form: a title at the leading edge and the caller's control at the
// trailing edge, or free content when there is no title. Rows after the first of their section
// draw a hairline above themselves. Disabled, the row is drawn faded.
import QtQuick
import Morvane.UI
import "RowLabel.js" as RowLabel

Item {
    id: row

    property string title
    property string help
    default property alias trailing: slot.data
    // Free content fills the row instead of sitting at its trailing edge.
    property bool fill: false
    readonly property bool first: !parent || parent.children[0] === row

    Component.onCompleted: RowLabel.unnamedControls(slot).forEach(c => c.label = Qt.binding(() => row.title))

    width: parent ? parent.width : implicitWidth
    implicitWidth: 24 + titleText.implicitWidth + 12 + slot.implicitWidth
    implicitHeight: Math.max(38, titleText.implicitHeight + 16, slot.implicitHeight + 16)
    opacity: enabled ? 1 : 0.45

    Rectangle {
        visible: !row.first
        x: 12
        width: parent.width - 24
        height: 1
        color: Theme.cardStroke
    }

    HelpTip {
        text: row.help
    }

    Text {
        id: titleText
        visible: row.title.length > 0
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, row.width - 36 - slot.implicitWidth)
        text: row.title
        font.family: Theme.fontFamily
        font.pixelSize: 13
        color: Theme.primary
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: slot
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: row.fill ? 0 : childrenRect.width
        implicitHeight: childrenRect.height
        width: row.fill ? row.width - 24 : implicitWidth
        height: implicitHeight
    }
}
