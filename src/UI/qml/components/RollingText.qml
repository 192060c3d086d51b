// A number-like text that rolls when it changes: the old text slides out and the new one in,
// upward when `direction` is 1 and downward when it is -1. Digits have equal widths.
import QtQuick
import Morvane.UI

Item {
    id: rolling

    property string text
    property int direction: 1
    property font font
    property color color: Theme.primary

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    clip: true

    property string _shown
    property bool _ready: false
    Component.onCompleted: {
        _shown = text;
        _ready = true;
    }
    onTextChanged: {
        if (!_ready || _shown === text)
            return;
        previous.text = _shown;
        _shown = text;
        roll.restart();
    }

    TabularText {
        id: current
        anchors.horizontalCenter: parent.horizontalCenter
        text: rolling._shown
        font: rolling.font
        color: rolling.color
    }

    TabularText {
        id: previous
        anchors.horizontalCenter: parent.horizontalCenter
        font: rolling.font
        color: rolling.color
        opacity: 0
    }

    ParallelAnimation {
        id: roll
        readonly property real distance: rolling.height * 0.8 * rolling.direction
        NumberAnimation { target: current; property: "y"; from: roll.distance; to: 0; duration: 200; easing.type: Easing.OutCubic }
        NumberAnimation { target: current; property: "opacity"; from: 0; to: 1; duration: 200 }
        NumberAnimation { target: previous; property: "y"; from: 0; to: -roll.distance; duration: 200; easing.type: Easing.OutCubic }
        NumberAnimation { target: previous; property: "opacity"; from: 1; to: 0; duration: 200 }
    }
}
