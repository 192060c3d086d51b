// The first row of a card: badge, title with an optional explanation, and an optional switch
// that the badge follows. Set `hasSwitch` and bind `isOn`; a click emits toggled().
import QtQuick
import Morvane.UI

Item {
    id: header

    property string title
    property string subtitle
    property string symbol
    property bool hasSwitch: false
    property bool isOn: false
    property string help

    signal toggled(bool on)

    width: parent ? parent.width : implicitWidth
    implicitWidth: 28 + 10 + Math.max(titleText.implicitWidth, subtitleText.implicitWidth)
                   + (hasSwitch ? 8 + toggle.width : 0)
    implicitHeight: Math.max(28, texts.implicitHeight, hasSwitch ? toggle.height : 0)

    HelpTip {
        objectName: "help"
        text: header.help
    }

    IconBadge {
        id: badge
        objectName: "badge"
        anchors.verticalCenter: parent.verticalCenter
        symbol: header.symbol
        size: 28
        active: header.hasSwitch ? header.isOn : true
    }

    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: header.hasSwitch ? toggle.left : parent.right
        anchors.rightMargin: header.hasSwitch ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
            id: titleText
            width: parent.width
            text: header.title
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.primary
            elide: Text.ElideRight
        }

        Text {
            id: subtitleText
            visible: header.subtitle.length > 0
            width: parent.width
            text: header.subtitle
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.secondary
            wrapMode: Text.WordWrap
        }
    }

    BrandSwitch {
        id: toggle
        objectName: "switch"
        visible: header.hasSwitch
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        isOn: header.isOn
        label: header.title
        onToggled: on => header.toggled(on)
    }
}
