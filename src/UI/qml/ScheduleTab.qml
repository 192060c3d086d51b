// A tab of the popover; its sections come later.
import QtQuick
import Morvane.UI

Column {
    property QtObject configStore: null
    property QtObject engine: null

    width: parent ? parent.width : implicitWidth
    spacing: 12
}
