// The popover's schedule tab: the weekly window with its days, and the auto-stop.
import QtQuick
import Morvane.UI

Column {
    id: tab

    required property ConfigStore configStore
    required property JiggleEngine engine

    width: parent ? parent.width : implicitWidth
    spacing: 10

    ScheduleTabModel {
        id: schedule
        configStore: tab.configStore
        engine: tab.engine
    }

    // A labelled clock dial.
    component TimeBlock: Column {
        id: block
        property string label
        property int minutes
        property bool trailing: false
        property string help
        signal edited(int minutes)

        spacing: 2

        Text {
            anchors.left: block.trailing ? undefined : parent.left
            anchors.right: block.trailing ? parent.right : undefined
            text: block.label.toUpperCase()
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.letterSpacing: 1.2
            color: Theme.tertiary
        }
        TimeDial {
            objectName: "dial"
            anchors.left: block.trailing ? undefined : parent.left
            anchors.right: block.trailing ? parent.right : undefined
            minutes: block.minutes
            minuteStep: 5
            size: 26
            label: block.label
            help: block.help
            onEdited: m => block.edited(m)
        }
    }

    // A capsule that sets the weekdays to a preset; lit while the days match it.
    component PresetButton: Pressable {
        id: preset
        property string title
        property bool active: false

        implicitWidth: presetLabel.implicitWidth + 18
        implicitHeight: presetLabel.implicitHeight + 8

        Accessible.name: title

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: preset.active ? Theme.withAlpha(Theme.mint, 0.6) : Theme.cardStroke
        }
        Text {
            id: presetLabel
            anchors.centerIn: parent
            text: preset.title
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: preset.active ? Theme.mint : Theme.secondary
        }
    }

    Card {
        objectName: "scheduleCard"
        spacing: 12

        SectionHeader {
            objectName: "scheduleHeader"
            title: qsTr("Zeitplan")
            subtitle: qsTr("Schaltet sich zu deinen Zeiten selbst ein und aus.")
            symbol: "calendar.badge.clock"
            hasSwitch: true
            isOn: schedule.scheduleEnabled
            help: qsTr("Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.")
            onToggled: on => schedule.setScheduleEnabled(on)
        }

        Column {
            objectName: "scheduleBody"
            width: parent.width
            spacing: 12
            enabled: schedule.scheduleEnabled
            opacity: enabled ? 1 : 0.45

            Item {
                width: parent.width
                implicitHeight: Math.max(fromBlock.implicitHeight, toBlock.implicitHeight)
                height: implicitHeight

                TimeBlock {
                    id: fromBlock
                    objectName: "from"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Von")
                    minutes: schedule.scheduleStart
                    help: qsTr("Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.")
                    onEdited: m => schedule.setScheduleStart(m)
                }
                SymbolImage {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 6
                    name: "arrow.right"
                    size: 12
                    color: Theme.tertiary
                }
                TimeBlock {
                    id: toBlock
                    objectName: "to"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    trailing: true
                    label: qsTr("Bis")
                    minutes: schedule.scheduleEnd
                    help: qsTr("Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.")
                    onEdited: m => schedule.setScheduleEnd(m)
                }
            }

            DayTimeline {
                objectName: "timeline"
                start: schedule.scheduleStart
                end: schedule.scheduleEnd
                HelpTip {
                    text: qsTr("Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.")
                }
            }

            DayPills {
                objectName: "days"
                days: schedule.scheduleDays
                onEdited: days => schedule.setScheduleDays(days)
                help: qsTr("An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.")
            }

            Item {
                width: parent.width
                implicitHeight: Math.max(workdays.implicitHeight, hint.implicitHeight)
                height: implicitHeight

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    PresetButton {
                        id: workdays
                        objectName: "workdays"
                        //: Montag bis Freitag
                        title: qsTr("Werktags")
                        active: schedule.workdaysActive
                        help: qsTr("Montag bis Freitag auswählen")
                        onActivated: schedule.chooseWorkdays()
                    }
                    PresetButton {
                        objectName: "everyDay"
                        //: Alle sieben Wochentage
                        title: qsTr("Täglich")
                        active: schedule.everyDayActive
                        help: qsTr("Alle sieben Tage auswählen")
                        onActivated: schedule.chooseEveryDay()
                    }
                }
                Text {
                    id: hint
                    objectName: "windowHint"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: schedule.windowHint
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    color: Theme.secondary
                }
            }
        }
    }

    Card {
        objectName: "autoStopCard"
        spacing: 12

        SectionHeader {
            id: autoStopHeader
            objectName: "autoStopHeader"
            title: qsTr("Auto-Stopp")
            subtitle: qsTr("Beendet eine laufende Sitzung von selbst.")
            symbol: "stopwatch"
            hasSwitch: true
            isOn: schedule.autoStopEnabled
            help: qsTr("Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.")
            onToggled: on => schedule.setAutoStopEnabled(on)
        }

        Column {
            objectName: "autoStopBody"
            width: parent.width
            spacing: 10
            enabled: schedule.autoStopEnabled
            opacity: enabled ? 1 : 0.45

            PillPicker {
                objectName: "autoStopMode"
                choices: schedule.autoStopModes
                selection: schedule.autoStopMode
                compact: false
                equalWidths: true
                onSelected: option => schedule.setAutoStopMode(option)
            }

            Item {
                width: parent.width
                implicitHeight: Math.max(stopDial.implicitHeight, summary.implicitHeight)
                height: implicitHeight

                TimeDial {
                    id: stopDial
                    objectName: "autoStopDial"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    minutes: schedule.autoStopMinutes
                    minuteStep: 5
                    size: 26
                    label: autoStopHeader.title
                    onEdited: m => schedule.setAutoStopMinutes(m)
                }
                Text {
                    id: summary
                    objectName: "summary"
                    anchors.right: parent.right
                    anchors.left: stopDial.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WordWrap
                    text: schedule.summary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.secondary
                }
            }
        }
    }
}
