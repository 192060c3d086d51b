// A tab of the popover; its sections come later.
import QtQuick
import Morvane.UI

Column {
    property QtObject stats: null

    width: parent ? parent.width : implicitWidth
    spacing: 12
}
