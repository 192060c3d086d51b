// A labelled row: leading symbol, a title of up to two lines and the caller's control at the
// trailing edge, which keeps its size while the title gives way.
import QtQuick
import Morvane.UI
import "RowLabel.js" as RowLabel

Item {
    id: row

    property string title
    property string symbol
    property string help
    default property alias trailing: trailingSlot.data

    readonly property bool titleTruncated: titleText.truncated

    Component.onCompleted: RowLabel.unnamedControls(trailingSlot).forEach(c => c.label = Qt.binding(() => row.title))

    width: parent ? parent.width : implicitWidth
    implicitWidth: 18 + 10 + titleText.implicitWidth + 6 + trailingSlot.implicitWidth
    implicitHeight: Math.max(28, titleText.height, trailingSlot.implicitHeight)

    HelpTip {
        objectName: "help"
        text: row.help
    }

    Item {
        id: symbolFrame
        width: 18
        height: parent.height
        SymbolImage {
            anchors.centerIn: parent
            name: row.symbol
            size: 12
            color: Theme.secondary
        }
    }

    Text {
        id: titleText
        anchors.left: symbolFrame.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, row.width - 28 - 6 - trailingSlot.implicitWidth)
        text: row.title
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
        color: Theme.primary
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        width: implicitWidth
        height: implicitHeight
    }
}
