// The settings window's application header: the program's mark, name and motto.
import QtQuick
import Morvane.UI

FormSection {
    FormRow {
        fill: true
        implicitHeight: content.implicitHeight + 8 + 16

        Row {
            id: content
            spacing: 14
            topPadding: 4
            bottomPadding: 4

            AppIcon {
                size: 56
                anchors.verticalCenter: parent.verticalCenter
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    text: "Morvane"
                    font.family: Theme.roundedFamily
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: Theme.primary
                }
                Text {
                    text: qsTr("Hält deinen Computer wach – mit einem Hauch Bewegung.")
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.secondary
                }
            }
        }
    }
}
