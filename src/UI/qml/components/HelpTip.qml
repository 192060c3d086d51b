// A tooltip over the whole of its parent, only when there is a text (an empty text gives no
// tooltip at all, not an empty one).
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: tip

    property string text
    readonly property bool shown: toolTip.visible
    readonly property bool hovered: hover.hovered

    anchors.fill: parent

    HoverHandler {
        id: hover
    }

    ToolTip {
        id: toolTip
        text: tip.text
        delay: 600
        visible: tip.text.length > 0 && hover.hovered
    }
}
