// A modal question over the window: title, message, a cancel button and one destructive action.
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
    width: Math.min(340, parent ? parent.width - 40 : 340)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    background: Rectangle {
        radius: 12
        color: Theme.background
        border.color: Theme.cardStroke
        border.width: 1
    }

    contentItem: Column {
        spacing: 10

        AppIcon {
            size: 44
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            width: parent.width
            text: dialog.title
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.primary
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: dialog.message
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.secondary
            wrapMode: Text.WordWrap
        }
        Item {
            width: 1
            height: 4
        }
        FormButton {
            objectName: "confirm"
            width: parent.width
            destructive: true
            text: dialog.actionText
            onClicked: {
                dialog.close();
                dialog.confirmed();
            }
        }
        FormButton {
            objectName: "cancel"
            width: parent.width
            text: qsTr("Abbrechen")
            onClicked: dialog.close()
        }
    }
}
