// Seven weekday toggles in the order of the locale's week. `days` holds weekday numbers
// (Sunday 1 … Saturday 7); a click emits edited() with that day removed or added.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: pills

    property var days: []
    property string help
    readonly property var week: Components.weekdayPills()

    signal edited(var days)

    function toggled(day) {
        const on = days.indexOf(day) >= 0;
        return on ? days.filter(d => d !== day) : days.concat([day]);
    }

    // The tooltip hangs off the row's own hover, so the pills keep theirs.
    ToolTip.text: help
    ToolTip.delay: 600
    ToolTip.visible: help.length > 0 && rowHover.hovered
    HoverHandler {
        id: rowHover
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: 7 * 34 + 6 * 5
    implicitHeight: 28

    Row {
        anchors.fill: parent
        spacing: 5
        Repeater {
            model: pills.week
            delegate: Pressable {
                id: pill
                required property var modelData
                readonly property bool on: pills.days.indexOf(modelData.weekday) >= 0
                objectName: "day" + modelData.weekday
                focusRadius: 12
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.name
                Accessible.checkable: true
                Accessible.checked: on
                onActivated: pills.edited(pills.toggled(pill.modelData.weekday))
                width: (pills.width - 6 * 5) / 7
                height: Math.max(28, label.implicitHeight)

                Rectangle {
                    anchors.fill: parent
                    radius: 9
                    color: Theme.trackFill
                }
                ThemeShape {
                    anchors.fill: parent
                    radius: 9
                    fill: Theme.brand
                    opacity: pill.on ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: pill.modelData.symbol
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: pill.on ? Theme.onBrand : Theme.secondary
                }
            }
        }
    }
}
