// A text whose changes roll: the old text slides out and the new one in, upward when
// `direction` is 1 and downward when it is -1.
import QtQuick

Item {
    id: rolling

    property string text
    property int direction: 1
    property alias font: current.font
    property alias color: current.color

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    clip: true

    property string _shown
    Component.onCompleted: _shown = text
    onTextChanged: {
        if (_shown === text)
            return;
        previous.text = _shown;
        _shown = text;
        roll.restart();
    }

    Text {
        id: current
        anchors.horizontalCenter: parent.horizontalCenter
        text: rolling._shown
    }

    Text {
        id: previous
        anchors.horizontalCenter: parent.horizontalCenter
        font: current.font
        color: current.color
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
