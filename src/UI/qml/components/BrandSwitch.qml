// An on/off switch: a brand-filled capsule with a white knob. It shows `isOn` and emits
// toggled() with the opposite value; the owner of the value decides what the write means.
// Disabled (itself or through a container) it is drawn at half opacity and ignores clicks,
// unless a disabled container already dims itself: the switch is not dimmed twice.
import QtQuick
import Morvane.UI

Pressable {
    id: control

    property bool isOn: false
    // The spoken name; a row names the switch beside it with its own title.
    property string label

    signal toggled(bool on)

    implicitWidth: 36
    implicitHeight: 21
    // The containers are looked at only once the switch is disabled, after their own bindings.
    opacity: enabled || dimmedByContainer() ? 1 : 0.5

    function dimmedByContainer() {
        for (let item = parent; item; item = item.parent) {
            if (!item.enabled && item.opacity < 1)
                return true;
        }
        return false;
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: isOn
    onActivated: toggled(!isOn)

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.withAlpha(Theme.primary, 0.14)
    }

    ThemeShape {
        anchors.fill: parent
        radius: -1
        fill: Theme.brand
        opacity: control.isOn ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    // Shadow under the knob: black at a quarter opacity, one point down.
    Rectangle {
        x: knob.x
        y: knob.y + 1
        width: knob.width
        height: knob.height
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.18)
    }

    Rectangle {
        id: knob
        width: 17
        height: 17
        radius: 8.5
        y: 2
        x: control.isOn ? control.width - width - 2 : 2
        color: "white"
        Behavior on x { NumberAnimation { duration: 280; easing.type: Easing.OutBack; easing.overshoot: 0.9 } }
    }
}
