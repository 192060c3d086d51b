// The popover's motion tab: the movement mode, when and how far the pointer moves, the
// movement zone, and the extra actions after each move. It keeps no state: every control
// shows one settings field and writes it back through the store.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

Column {
    id: tab

    required property ConfigStore configStore
    readonly property alias model: motion

    width: parent ? parent.width : implicitWidth
    spacing: 10

    MotionTabModel {
        id: motion
        configStore: tab.configStore
    }

    // --- private views of the tab ---

    component ModeTile: Pressable {
        id: tile

        property var mode
        property bool selected: false
        readonly property bool natural: mode.value === "natural"

        implicitHeight: tileRow.implicitHeight + 20
        focusRadius: 17
        help: mode.help

        Accessible.role: Accessible.RadioButton
        Accessible.name: mode.title
        Accessible.checkable: true
        Accessible.checked: selected

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.cardFill
            border.color: Theme.cardStroke
            border.width: 1
        }
        ThemeShape {
            objectName: "selectedBorder"
            anchors.fill: parent
            radius: 14
            stroke: tile.natural ? Theme.brand : Theme.night
            strokeWidth: 1.5
            opacity: tile.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }

        Row {
            id: tileRow
            x: 10
            y: 10
            width: tile.width - 20
            spacing: 10

            Item {
                id: badge
                width: 30
                height: 30
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: 9
                    color: Theme.trackFill
                }
                ThemeShape {
                    anchors.fill: parent
                    radius: 9
                    fill: tile.natural ? Theme.brand : Theme.night
                    opacity: tile.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                }
                SymbolImage {
                    anchors.centerIn: parent
                    name: tile.mode.symbol
                    size: 13
                    color: Theme.secondary
                    opacity: tile.selected ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                }
                SymbolImage {
                    anchors.centerIn: parent
                    name: tile.mode.symbol
                    size: 13
                    color: tile.natural ? Theme.onBrand : "white"
                    opacity: tile.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: tileRow.width - badge.width - tileRow.spacing
                spacing: 1
                Text {
                    width: parent.width
                    text: tile.mode.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.primary
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: tile.mode.subtitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.cardStroke
    }

    // A plain text button in the mint accent.
    component TextButton: Pressable {
        id: button

        property alias text: label.text
        property alias font: label.font

        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        focusRadius: 4
        opacity: pressed ? 0.6 : 1

        Accessible.name: text

        Text {
            id: label
            font.family: Theme.fontFamily
            font.weight: Font.DemiBold
            color: Theme.mint
            Accessible.ignored: true
        }
    }

    component Warning: Row {
        id: warning

        property alias text: warningText.text
        property real maxWidth: 300

        spacing: 4
        SymbolImage {
            id: warningSymbol
            anchors.verticalCenter: parent.verticalCenter
            name: "exclamationmark.triangle"
            size: 10.5
            color: Theme.amber
        }
        Text {
            id: warningText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, warning.maxWidth - warningSymbol.width - warning.spacing)
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.amber
            wrapMode: Text.WordWrap
        }
    }

    // --- the tab ---

    Row {
        id: modeRow
        objectName: "modeRow"
        width: tab.width
        spacing: 10

        Repeater {
            model: motion.modes
            delegate: ModeTile {
                required property var model
                required property int index
                objectName: "modeTile_" + model.value
                anchors.verticalCenter: parent.verticalCenter
                width: (modeRow.width - modeRow.spacing) / 2
                mode: model
                selected: motion.mode === model.value
                onActivated: motion.setMode(model.value)
            }
        }
    }

    Card {
        id: pointerCard
        objectName: "pointerCard"
        spacing: 8

        SettingRow {
            objectName: "idleRow"
            //: Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt
            title: qsTr("Start nach")
            symbol: "hourglass"
            //: Tooltip der Zeile „Start nach“
            help: qsTr("So lange darfst du nichts tun, bevor Morvane übernimmt.")
            OptionStepper {
                objectName: "idleStepper"
                value: motion.idleDelay
                options: motion.idleOptions
                format: v => motion.seconds(v)
                onEdited: v => motion.setIdleDelay(v)
            }
        }
        Divider {}
        SettingRow {
            objectName: "intervalRow"
            //: Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen
            title: qsTr("Bewegung alle")
            symbol: "metronome"
            //: Tooltip der Zeile „Bewegung alle“
            help: qsTr("Abstand zwischen zwei Bewegungen, solange du inaktiv bist.")
            OptionStepper {
                objectName: "intervalStepper"
                value: motion.interval
                options: motion.intervalOptions
                format: v => motion.seconds(v)
                onEdited: v => motion.setInterval(v)
            }
        }
        Divider {}
        SettingRow {
            objectName: "rangeRow"
            enabled: motion.pointerRowsEnabled
            opacity: enabled ? 1 : 0.45
            //: Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt
            title: qsTr("Radius")
            symbol: "scope"
            //: Tooltip der Zeile „Radius“
            help: qsTr("Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.")
            PillPicker {
                objectName: "rangePicker"
                width: 168
                compact: true
                equalWidths: true
                choices: motion.ranges
                selection: motion.range
                onSelected: option => motion.setRange(option)
            }
        }
        Divider {}
        Column {
            id: zoneRow
            objectName: "zoneRow"
            width: parent.width
            spacing: 6
            enabled: motion.pointerRowsEnabled
            opacity: enabled ? 1 : 0.45

            SettingRow {
                //: Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind
                title: qsTr("Zone")
                symbol: "rectangle.dashed"
                //: Tooltip der Zeile „Zone“
                help: qsTr("Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.")
                Row {
                    spacing: 8
                    TextButton {
                        objectName: "zoneButton"
                        anchors.verticalCenter: parent.verticalCenter
                        text: motion.zoneButtonTitle
                        font.pixelSize: 12
                        //: Tooltip des Knopfs, der die Zone festlegt oder ändert
                        help: qsTr("Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.")
                        onActivated: motion.pick()
                    }
                    BrandSwitch {
                        objectName: "zoneSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        isOn: motion.zoneEnabled
                        onToggled: on => motion.setZoneEnabled(on)
                    }
                }
            }

            Row {
                objectName: "zoneDetail"
                visible: motion.showsZoneDetail
                leftPadding: 28
                spacing: 6

                Warning {
                    objectName: "zoneMissing"
                    visible: !motion.zoneDisplayConnected
                    maxWidth: zoneRow.width - 28
                    //: Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt
                    text: qsTr("Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.")
                }
                Text {
                    objectName: "zoneSummary"
                    visible: motion.zoneDisplayConnected
                    anchors.verticalCenter: parent.verticalCenter
                    text: motion.zoneSummary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.secondary
                }
                TextButton {
                    objectName: "zoneShow"
                    visible: motion.zoneDisplayConnected
                    anchors.verticalCenter: parent.verticalCenter
                    //: Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein
                    text: qsTr("Anzeigen")
                    font.pixelSize: 11
                    //: Tooltip des Knopfs „Anzeigen“
                    help: qsTr("Blendet die Zone kurz auf dem Bildschirm ein.")
                    onActivated: motion.flash()
                }
            }
        }
        Divider {}
        SettingRow {
            objectName: "humanizeRow"
            //: Zeile im Tab Bewegung: Bewegungen zufällig variieren
            title: qsTr("Menschlich variieren")
            symbol: "waveform.path"
            //: Tooltip der Zeile „Menschlich variieren“
            help: qsTr("Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.")
            BrandSwitch {
                objectName: "humanizeSwitch"
                isOn: motion.humanize
                onToggled: on => motion.setHumanize(on)
            }
        }
    }

    Card {
        id: extrasCard
        objectName: "extrasCard"
        spacing: 8

        Text {
            objectName: "extrasCaption"
            //: Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung
            text: qsTr("Zusätzliche Aktionen").toUpperCase()
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 1.1
            color: Theme.tertiary
            HelpTip {
                //: Tooltip der Überschrift „Zusätzliche Aktionen“
                text: qsTr("Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.")
            }
        }
        SettingRow {
            objectName: "clickRow"
            //: Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung
            title: qsTr("Klicks")
            symbol: "cursorarrow.click"
            //: Tooltip der Zeile „Klicks“
            help: qsTr("Klickt nach jeder Bewegung dort, wo der Zeiger steht.")
            CountStepper {
                objectName: "clickStepper"
                value: motion.clickCount
                from: 0
                to: 5
                onEdited: v => motion.setClickCount(v)
            }
        }
        Item {
            objectName: "buttonRow"
            width: parent.width
            height: buttonPicker.height
            enabled: motion.clickButtonEnabled
            opacity: enabled ? 1 : 0.45

            PillPicker {
                id: buttonPicker
                objectName: "buttonPicker"
                x: 28
                width: parent.width - 28
                compact: true
                equalWidths: true
                choices: motion.clickButtons
                selection: motion.clickButton
                onSelected: option => motion.setClickButton(option)
            }
            HelpTip {
                anchors.fill: buttonPicker
                //: Tooltip der Auswahl der Maustaste
                text: qsTr("Mit welcher Maustaste geklickt wird.")
            }
        }
        Divider {}
        SettingRow {
            objectName: "scrollRow"
            //: Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung
            title: qsTr("Scrollen")
            symbol: "arrow.up.and.down"
            //: Tooltip der Zeile „Scrollen“
            help: qsTr("Scrollt nach jeder Bewegung ein kleines Stück.")
            PillPicker {
                objectName: "scrollPicker"
                width: 140
                compact: true
                equalWidths: true
                choices: motion.scrollModes
                selection: motion.scroll
                onSelected: option => motion.setScroll(option)
            }
        }
        Divider {}
        SettingRow {
            objectName: "keyRow"
            //: Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken
            title: qsTr("Taste drücken")
            symbol: "keyboard"
            //: Tooltip der Zeile „Taste drücken“
            help: qsTr("Drückt nach jeder Bewegung eine harmlose Taste.")
            Row {
                spacing: 8
                ComboBox {
                    id: keyMenu
                    objectName: "keyMenu"
                    visible: motion.showsKeyMenu
                    anchors.verticalCenter: parent.verticalCenter
                    model: motion.keys
                    textRole: "title"
                    valueRole: "value"
                    implicitHeight: 22
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    //: Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)
                    Accessible.name: qsTr("Taste")
                    onActivated: i => motion.setKeyPress(valueAt(i))
                    Binding on currentIndex {
                        // Counting the entries re-reads the index once the model is in.
                        value: keyMenu.count > 0 ? keyMenu.indexOfValue(motion.keyPress) : -1
                    }
                    // Wide enough for the longest key name, whichever is chosen.
                    readonly property real longestTitle: Math.max(...motion.keys.titles.map(t => keyMetrics.advanceWidth(t)))
                    implicitWidth: leftPadding + rightPadding + Math.ceil(longestTitle)
                    delegate: MenuEntry {
                        required property string title
                        combo: keyMenu
                        label: title
                    }
                    popup: MenuPopup {
                        combo: keyMenu
                        textWidth: keyMenu.longestTitle
                    }
                    FontMetrics {
                        id: keyMetrics
                        font: keyMenu.font
                    }
                    FocusRing {
                        radius: height / 2
                    }
                    padding: 0
                    leftPadding: 9
                    rightPadding: 22
                    background: Rectangle {
                        radius: height / 2
                        color: Theme.trackFill
                        border.color: Theme.cardStroke
                    }
                    indicator: SymbolImage {
                        x: keyMenu.width - width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.down"
                        size: 8
                        color: Theme.secondary
                    }
                    contentItem: Text {
                        text: keyMenu.displayText
                        font: keyMenu.font
                        color: Theme.primary
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    HelpTip {
                        //: Tooltip der Tastenauswahl
                        text: qsTr("Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.")
                    }
                }
                BrandSwitch {
                    objectName: "keySwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: motion.keyPressEnabled
                    onToggled: on => motion.setKeyPressEnabled(on)
                }
            }
        }
        Warning {
            objectName: "clickWarning"
            visible: motion.showsClickWarning
            maxWidth: parent.width
            //: Warnung, solange nach jeder Bewegung geklickt wird
            text: qsTr("Klicks landen genau dort, wo der Zeiger gerade steht.")
        }
    }
}
