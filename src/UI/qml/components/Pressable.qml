// Something a person presses: reached with Tab, pressed with the pointer, Space or Return, lit
// while the pointer is over it, with `help` as its tooltip. The hover comes from the control's
// own handler, so the tooltip never sits above it and takes it away.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: control

    property string help
    property alias focusRadius: ring.radius
    // Over the part of the control where a click counts.
    readonly property bool hovering: hover.hovered && hits(hover.point.position.x, hover.point.position.y)
    readonly property alias pressed: area.pressed

    signal activated()

    // Where the pointer hovers and a click counts, in the control's own coordinates (the whole
    // rectangle by default).
    function hits(x, y) { return true; }

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onPressAction: if (enabled) activated()

    Keys.onSpacePressed: event => { event.accepted = true; activated(); }
    Keys.onReturnPressed: event => { event.accepted = true; activated(); }
    Keys.onEnterPressed: event => { event.accepted = true; activated(); }

    ToolTip.text: help
    ToolTip.delay: 600
    ToolTip.visible: help.length > 0 && hovering

    HoverHandler {
        id: hover
        cursorShape: control.hovering ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: mouse => {
            if (control.hits(mouse.x, mouse.y))
                control.activated();
        }
    }

    FocusRing {
        id: ring
        radius: Math.min(control.width, control.height) / 2 + 3
    }
}
