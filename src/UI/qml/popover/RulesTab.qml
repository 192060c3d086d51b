// The popover's rules tab: the app rule with its watched applications, and the energy rules.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    required property ConfigStore configStore
    required property JiggleEngine engine

    width: parent ? parent.width : implicitWidth
    spacing: 10

    RulesTabModel {
        id: rules
        configStore: tab.configStore
        engine: tab.engine
    }

    // The watched applications, each with a remove button; scrolls from five entries on.
    component AppList: Item {
        id: list
        property var apps: []
        readonly property bool scrolls: apps.length >= 5

        width: parent ? parent.width : implicitWidth
        implicitHeight: scrolls ? 136 : rows.implicitHeight

        Flickable {
            id: flick
            objectName: "appScroller"
            anchors.fill: parent
            contentWidth: width
            contentHeight: rows.implicitHeight
            interactive: list.scrolls
            clip: list.scrolls
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: list.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Column {
                id: rows
                width: flick.width - (list.scrolls ? 10 : 0)
                spacing: 4
                // The rows below a removed one close the gap with a little spring.
                move: Transition {
                    NumberAnimation { properties: "y"; duration: 320; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
                }

                Repeater {
                    model: list.apps
                    delegate: Item {
                        id: row
                        required property var modelData
                        objectName: "app_" + modelData.bundleID
                        width: rows.width
                        height: Math.max(20, name.implicitHeight) + 10

                        Rectangle {
                            anchors.fill: parent
                            radius: 9
                            color: Theme.trackFill
                        }
                        Image {
                            id: icon
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            sourceSize: Qt.size(40, 40)
                            source: row.modelData.icon
                            smooth: true
                        }
                        Text {
                            id: name
                            anchors.left: icon.right
                            anchors.leftMargin: 8
                            anchors.right: remove.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Theme.primary
                        }
                        Pressable {
                            id: remove
                            objectName: "remove"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            Accessible.name: help
                            help: qsTr("Entfernen")
                            onActivated: rules.remove(row.modelData.bundleID)
                            Rectangle {
                                anchors.fill: parent
                                radius: 10
                                color: remove.hovering ? Theme.withAlpha(Theme.primary, 0.14)
                                                       : Theme.trackFill
                            }
                            SymbolImage {
                                anchors.centerIn: parent
                                name: "xmark"
                                size: 8
                                color: Theme.secondary
                            }
                        }
                    }
                }
            }
        }
    }

    Card {
        objectName: "appCard"
        spacing: 12

        SectionHeader {
            objectName: "appHeader"
            title: qsTr("Nur wenn App")
            subtitle: rules.conditionExplanation
            symbol: "app.badge.checkmark"
            hasSwitch: true
            isOn: rules.appRuleEnabled
            help: qsTr("Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.")
            onToggled: on => rules.setAppRuleEnabled(on)
        }

        Column {
            objectName: "appBody"
            width: parent.width
            spacing: 10
            enabled: rules.appRuleEnabled
            opacity: enabled ? 1 : 0.45

            PillPicker {
                objectName: "condition"
                choices: rules.appConditions
                selection: rules.appCondition
                compact: false
                equalWidths: true
                onSelected: option => rules.setAppCondition(option)
            }

            Text {
                objectName: "noApps"
                visible: rules.apps.length === 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.")
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.secondary
            }

            AppList {
                objectName: "appList"
                visible: rules.apps.length > 0
                apps: rules.apps
            }

            // The add menu: running applications, then any application by its entry.
            Pressable {
                id: addMenu
                objectName: "addApp"
                implicitWidth: addLabel.implicitWidth
                implicitHeight: addLabel.implicitHeight + 4
                width: implicitWidth
                height: implicitHeight

                Accessible.role: Accessible.ButtonMenu
                Accessible.name: addText.text
                focusRadius: 6
                onActivated: menu.opened ? menu.close() : menu.open()

                Row {
                    id: addLabel
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    SymbolImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: 11.5
                        color: addMenu.hovering ? Theme.mint : Theme.primary
                    }
                    Text {
                        id: addText
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("App hinzufügen")
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: addMenu.hovering ? Theme.mint : Theme.primary
                    }
                }
                help: qsTr("Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.")

                Popup {
                    id: menu
                    objectName: "addMenu"
                    property var running: []
                    y: addMenu.height + 4
                    width: Math.max(220, menuColumn.implicitWidth + 12)
                    padding: 6
                    // Opened from the keyboard, the menu takes it: Tab walks the entries, Escape closes.
                    focus: true
                    onAboutToShow: running = rules.runningApps()

                    background: Rectangle {
                        radius: 10
                        color: Theme.background
                        border.color: Theme.withAlpha(Theme.primary, 0.16)
                        border.width: 1
                    }

                    contentItem: Column {
                        id: menuColumn
                        spacing: 1

                        Text {
                            leftPadding: 8
                            topPadding: 2
                            bottomPadding: 3
                            text: qsTr("Laufende Apps")
                            font.family: Theme.fontFamily
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            color: Theme.tertiary
                        }
                        Repeater {
                            model: menu.running
                            delegate: MenuRow {
                                required property var modelData
                                objectName: "running_" + modelData.bundleID
                                text: modelData.name
                                icon: modelData.icon
                                onChosen: {
                                    menu.close();
                                    rules.add(modelData.bundleID, modelData.name, modelData.path);
                                }
                            }
                        }
                        Rectangle {
                            width: menuColumn.width
                            height: 9
                            color: "transparent"
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width - 12
                                height: 1
                                color: Theme.cardStroke
                            }
                        }
                        MenuRow {
                            objectName: "pickApp"
                            text: qsTr("Andere App wählen …")
                            onChosen: {
                                menu.close();
                                rules.pickApp();
                            }
                        }
                    }
                }
            }
        }
    }

    // One entry of the add menu.
    component MenuRow: Pressable {
        id: entry
        property string text
        property string icon
        signal chosen()

        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        focusRadius: 6
        onActivated: chosen()

        width: Math.max(implicitWidth, parent ? parent.width : 0)
        implicitWidth: entryRow.implicitWidth + 16
        implicitHeight: 24

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: entry.hovering || entry.activeFocus ? Theme.withAlpha(Theme.mint, 0.22) : "transparent"
        }
        Row {
            id: entryRow
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Image {
                visible: entry.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize: Qt.size(32, 32)
                source: entry.icon
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.primary
            }
        }
    }

    Card {
        objectName: "energyCard"
        spacing: 8

        SectionHeader {
            title: qsTr("Energie & Sperre")
            symbol: "bolt.fill"
            help: qsTr("Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.")
        }

        SettingRow {
            title: qsTr("Display wach halten")
            symbol: "display"
            help: qsTr("Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.")
            BrandSwitch {
                objectName: "preventSleep"
                isOn: rules.preventSleep
                onToggled: on => rules.setPreventSleep(on)
            }
        }

        Divider {}

        SettingRow {
            title: qsTr("Pause bei Bildschirmsperre")
            symbol: "lock"
            help: qsTr("Keine Bewegungen, solange der Bildschirm gesperrt ist.")
            BrandSwitch {
                objectName: "pauseOnLock"
                isOn: rules.pauseOnLock
                onToggled: on => rules.setPauseOnLock(on)
            }
        }

        Divider {}

        SettingRow {
            id: batteryRow
            title: qsTr("Akku-Schutz")
            symbol: "battery.25"
            help: qsTr("Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.")
            BrandSwitch {
                objectName: "batteryRule"
                isOn: rules.batteryRuleEnabled
                onToggled: on => rules.setBatteryRuleEnabled(on)
            }
        }

        Item {
            objectName: "thresholdRow"
            visible: rules.batteryRuleEnabled
            width: parent.width
            implicitHeight: Math.max(slider.implicitHeight, thresholdLabel.implicitHeight)
            height: implicitHeight

            Slider {
                id: slider
                objectName: "threshold"
                anchors.left: parent.left
                anchors.right: thresholdLabel.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                from: 5
                to: 50
                stepSize: 5
                snapMode: Slider.SnapAlways
                value: rules.batteryThreshold
                onMoved: rules.setBatteryThreshold(value)
                Accessible.name: batteryRow.title

                background: Item {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - 2
                    width: slider.availableWidth
                    height: 4
                    Rectangle {
                        anchors.fill: parent
                        radius: 2
                        color: Theme.withAlpha(Theme.primary, 0.14)
                    }
                    Rectangle {
                        width: slider.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: Theme.mint
                    }
                }
                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: 14
                    height: 14
                    radius: 7
                    color: "white"
                    border.color: Theme.withAlpha("black", 0.18)
                    border.width: 1
                    FocusRing {
                        target: slider
                        radius: 10
                    }
                }
                HelpTip {
                    text: qsTr("Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.")
                }
            }
            Text {
                id: thresholdLabel
                objectName: "thresholdText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: rules.thresholdText
                font.family: Theme.roundedFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.primary
            }
        }

        Text {
            objectName: "batteryText"
            visible: rules.batteryRuleEnabled
            width: parent.width
            wrapMode: Text.WordWrap
            text: rules.batteryText
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 10
            color: Theme.secondary
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.cardStroke
    }
}
