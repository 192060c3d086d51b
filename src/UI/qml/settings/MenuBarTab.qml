// The settings window's menu-bar tab: the panel icon, its countdown and its animation.
import QtQuick
import Morvane.UI

Column {
    id: tab

    property SettingsFrame frame: null

    width: parent ? parent.width : implicitWidth
    spacing: 18

    // One icon tile; the chosen one is tinted and framed in the brand gradient.
    component IconChoice: Pressable {
        id: tile

        property string symbol
        property bool selected: false
        // The row's title; each tile is spoken as that title with its place in the row.
        property string label
        property int place: 0

        signal clicked()

        implicitWidth: 34
        implicitHeight: 30

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: tile.selected ? Theme.withAlpha(Theme.mint, 0.18) : Theme.trackFill
        }
        ThemeShape {
            objectName: "selectionBorder"
            anchors.fill: parent
            visible: tile.selected
            radius: 8
            stroke: Theme.brand
            strokeWidth: 1.5
        }
        SymbolImage {
            anchors.centerIn: parent
            name: tile.symbol
            size: 14
            color: Theme.primary
        }
        help: qsTr("Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.")
        focusRadius: 11
        Accessible.role: Accessible.RadioButton
        Accessible.name: label + " " + place
        Accessible.checkable: true
        Accessible.checked: selected
        onActivated: clicked()
    }

    FormSection {
        header: qsTr("Leiste")
        footer: qsTr("Rechtsklick auf das Symbol öffnet den Schnellstart.")

        FormRow {
            //: Symbol (Icon) in der Leiste auswählen
            title: qsTr("Symbol")
            Row {
                spacing: 6
                Repeater {
                    model: tab.frame ? tab.frame.menuIcons : null
                    delegate: IconChoice {
                        required property string value
                        required property int index
                        required symbol
                        place: index + 1
                        objectName: "icon_" + value
                        selected: !!tab.frame && tab.frame.menuIcon === value
                        onClicked: tab.frame.setMenuIcon(value)
                    }
                }
            }
        }
        FormRow {
            title: qsTr("Restzeit neben dem Symbol anzeigen")
            help: qsTr("Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.")
            BrandSwitch {
                objectName: "showMenuBarCountdown"
                isOn: !!tab.frame && tab.frame.showMenuBarCountdown
                onToggled: on => tab.frame.setShowMenuBarCountdown(on)
            }
        }
        FormRow {
            title: qsTr("Symbol bewegt sich, solange Morvane arbeitet")
            help: qsTr("Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.")
            BrandSwitch {
                objectName: "animateMenuIcon"
                isOn: !!tab.frame && tab.frame.animateMenuIcon
                onToggled: on => tab.frame.setAnimateMenuIcon(on)
            }
        }
    }
}
