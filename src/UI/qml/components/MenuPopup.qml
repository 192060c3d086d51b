// The open list of a menu button: the window's background with a thin border, as wide as the
// button and at least as wide as its longest entry, reaching out to the left when wider.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Popup {
    id: list

    required property ComboBox combo
    // The widest entry's text, and the padding each entry (MenuEntry) puts on either side.
    property real textWidth: 0
    readonly property int entryPadding: 9

    y: combo.height + 2
    x: Math.min(0, combo.width - width)
    width: Math.max(combo.width, Math.ceil(textWidth) + entryPadding * 2 + leftPadding + rightPadding)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: 4

    contentItem: ListView {
        clip: true
        implicitHeight: contentHeight
        model: list.combo.popup.visible ? list.combo.delegateModel : null
        currentIndex: list.combo.highlightedIndex
    }

    background: Rectangle {
        radius: 8
        color: Theme.background
        border.color: Theme.cardStroke
        border.width: 1
    }
}
