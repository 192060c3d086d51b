// A modal question over the window: title, message, one destructive action and a cancel button.
// Every confirmation of the program uses it, so they all look alike.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Morvane.UI

Popup {
    id: dialog

    property string title
    property string message
    property string actionText

    signal confirmed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(300, (parent ? parent.width : 300) - 40)
    modal: true
    focus: true
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.28)
    }

    background: Rectangle {
        radius: 14
        color: Theme.background
        border.color: Theme.withAlpha(Theme.primary, 0.16)
        border.width: 1
    }

    contentItem: Column {
        width: dialog.availableWidth
        spacing: 12
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: dialog.title
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.primary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: dialog.message
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.secondary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            DialogButton {
                objectName: "confirm"
                text: dialog.actionText
                destructive: true
                onActivated: {
                    dialog.close();
                    dialog.confirmed();
                }
            }
            DialogButton {
                objectName: "cancel"
                text: qsTr("Abbrechen")
                onActivated: dialog.close()
            }
        }
    }

    component DialogButton: Pressable {
        id: button
        property string text
        property bool destructive: false
        readonly property color fill: destructive ? (hovering ? Qt.darker(Theme.coral, 1.06) : Theme.coral)
                                                  : Theme.withAlpha(Theme.primary, hovering ? 0.12 : 0.07)
        // Dark on the light coral: white on it is too faint to read.
        readonly property color textColor: destructive ? Theme.onBrand : Theme.primary

        implicitWidth: Math.max(96, label.implicitWidth + 24)
        implicitHeight: label.implicitHeight + 12
        focusRadius: 11
        Accessible.name: text

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: button.fill
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: button.textColor
        }
    }
}
