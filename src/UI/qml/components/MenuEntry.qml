// One row of a MenuPopup, in the theme's font; the highlighted row on mint. A divider row shows
// a thin line and cannot be picked.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

ItemDelegate {
    id: entry

    required property ComboBox combo
    required property int index
    property string label
    property bool divider: false

    width: ListView.view ? ListView.view.width : implicitWidth
    height: divider ? 9 : 26
    enabled: !divider
    highlighted: combo.highlightedIndex === index
    leftPadding: combo.popup.entryPadding
    rightPadding: combo.popup.entryPadding
    font: combo.font

    contentItem: Item {
        implicitWidth: label.implicitWidth
        Rectangle {
            visible: entry.divider
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.cardStroke
        }
        Text {
            id: label
            visible: !entry.divider
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label
            font: entry.font
            color: entry.highlighted ? Theme.onBrand : Theme.primary
        }
    }

    background: Rectangle {
        color: entry.highlighted ? Theme.mint : "transparent"
        radius: 4
    }
}
