// Says that synthetic input cannot be posted, while it cannot, and checks again on request.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Item {
    id: banner

    property ViewHost host: null

    // The button was pressed: the owner reads the permission again.
    signal recheckRequested()

    width: parent ? parent.width : implicitWidth
    implicitHeight: content.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.withAlpha(Theme.amber, 0.12)
        border.color: Theme.withAlpha(Theme.amber, 0.3)
        border.width: 1
    }

    HelpTip {
        text: qsTr("Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.")
    }

    Item {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        implicitHeight: Math.max(texts.implicitHeight, grant.implicitHeight, symbol.height)
        height: implicitHeight

        SymbolImage {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            name: "hand.raised.fill"
            size: 14
            color: Theme.amber
        }

        Column {
            id: texts
            anchors.left: symbol.right
            anchors.leftMargin: 10
            anchors.right: grant.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                width: parent.width
                text: qsTr("XTest-Erweiterung fehlt")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.primary
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: qsTr("Ohne XTest kann Morvane den Zeiger nicht bewegen.")
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.secondary
                wrapMode: Text.WordWrap
            }
            Item {
                width: 1
                height: 2
            }
            Text {
                width: parent.width
                text: qsTr("Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.")
                font.family: Theme.fontFamily
                font.pixelSize: 10
                color: Theme.tertiary
                wrapMode: Text.WordWrap
            }
        }

        Button {
            id: grant
            objectName: "recheck"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Erneut prüfen")
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.DemiBold
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            contentItem: Text {
                text: grant.text
                font: grant.font
                color: Theme.onBrand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 22
                radius: 6
                color: grant.down ? Qt.darker(Theme.amber, 1.1)
                                  : grant.hovered ? Qt.lighter(Theme.amber, 1.06) : Theme.amber
            }
            onClicked: {
                if (banner.host)
                    banner.host.requestPostingPermission();
                banner.recheckRequested();
            }
            FocusRing {
                radius: 9
            }
        }
    }
}
