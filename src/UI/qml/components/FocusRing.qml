// The keyboard focus mark: an outline just outside its parent while `target` (the parent unless
// told otherwise) has the focus.
import QtQuick
import Morvane.UI

Rectangle {
    property Item target: parent

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    z: 1
    // Controls that a click also focuses show it for the keyboard's focus only.
    visible: !!target && target.activeFocus && target.visualFocus !== false
    color: "transparent"
    border.width: 2
    border.color: Theme.cyan
}
