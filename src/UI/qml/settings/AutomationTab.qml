// The settings window's automation tab: the doors other programs use to the program's actions
// (D-Bus, the desktop file's actions, the filter method, URL commands), with commands to copy.
import QtQuick
import Morvane.UI

Column {
    id: tab

    property SettingsFrame frame: null

    width: parent ? parent.width : implicitWidth
    spacing: 18

    // One example URL or command: selectable text, what it does, and a button that copies it.
    component URLExampleRow: Item {
        id: example

        property string url
        property string description
        property string copyHelp: qsTr("URL in die Zwischenablage kopieren")
        property bool copied: false

        width: parent ? parent.width : implicitWidth
        implicitHeight: Math.max(urlText.contentHeight, copyButton.height)

        function copy() {
            tab.frame.copyToClipboard(example.url);
            example.copied = true;
            // Each copy ends its own confirmation; a later click does not extend an earlier one.
            resetLater.createObject(example);
        }

        Component {
            id: resetLater
            Timer {
                interval: 1500
                running: true
                onTriggered: {
                    example.copied = false;
                    destroy();
                }
            }
        }

        TextEdit {
            id: urlText
            objectName: "url"
            anchors.verticalCenter: parent.verticalCenter
            // A long command goes on over more lines instead of running under the copy button,
            // broken between its words only: a break inside an option or a path reads as two.
            readonly property real room: example.width - copyButton.width - 8
            width: implicitWidth
            wrapMode: TextEdit.NoWrap
            text: tab.frame ? tab.frame.wrapAtSpaces(example.url, font, room) : example.url
            readOnly: true
            selectByMouse: true
            // The line breaks shown stand for spaces: what is copied is the command itself.
            readonly property string chosen: example.url.substring(selectionStart, selectionEnd)
            Keys.onPressed: event => {
                if (event.matches(StandardKey.Copy) && tab.frame) {
                    tab.frame.copyToClipboard(chosen);
                    event.accepted = true;
                }
            }
            // After the text edit has offered its own selection, with the breaks in it.
            function offerChosen() {
                if (tab.frame && chosen.length > 0)
                    tab.frame.offerSelection(chosen);
            }
            onSelectedTextChanged: Qt.callLater(offerChosen)
            font.family: "monospace"
            font.pixelSize: 11
            color: Theme.primary
            selectionColor: Theme.withAlpha(Theme.cyan, 0.45)
            selectedTextColor: Theme.primary
        }
        Text {
            objectName: "description"
            anchors.left: urlText.right
            anchors.leftMargin: 12
            anchors.right: copyButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: example.description
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Pressable {
            id: copyButton
            objectName: "copy"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 18
            focusRadius: 4
            help: example.copyHelp
            Accessible.name: help
            onActivated: example.copy()
            SymbolImage {
                anchors.centerIn: parent
                name: example.copied ? "checkmark" : "doc.on.doc"
                size: 12
                color: example.copied ? Theme.mint : Theme.secondary
            }
        }
    }

    // A door of the program, described in a title and a subtitle, with a command to copy.
    component PointerRow: FormRow {
        id: pointer
        property string heading
        property string subtitle
        property string command
        fill: true
        Column {
            width: parent.width
            spacing: 2
            Text {
                width: parent.width
                text: pointer.heading
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.primary
            }
            Text {
                width: parent.width
                text: pointer.subtitle
                font.family: Theme.fontFamily
                font.pixelSize: 11
                color: Theme.secondary
                wrapMode: Text.WordWrap
            }
            Item {
                width: 1
                height: 4
                visible: pointer.command !== ""
            }
            URLExampleRow {
                objectName: "command"
                visible: pointer.command !== ""
                url: pointer.command
                copyHelp: qsTr("Befehl in die Zwischenablage kopieren")
            }
        }
    }

    FormSection {
        header: qsTr("Befehle & Automatisierung")

        PointerRow {
            objectName: "busRow"
            heading: qsTr("D-Bus-Schnittstelle")
            subtitle: qsTr("Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:")
            command: tab.frame ? tab.frame.busExample : ""
        }
        PointerRow {
            heading: qsTr("Desktop-Aktionen")
            subtitle: qsTr("„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.")
        }
        PointerRow {
            objectName: "filterRow"
            heading: qsTr("Filter für Arbeitsphasen")
            subtitle: qsTr("SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.")
            command: tab.frame ? tab.frame.filterExample : ""
        }
        FormRow {
            fill: true
            implicitHeight: urlColumn.implicitHeight + 20
            Column {
                id: urlColumn
                width: parent.width
                spacing: 6
                Text {
                    text: qsTr("URL-Befehle")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.primary
                }
                Text {
                    width: parent.width
                    text: qsTr("Für Skripte, Anwendungsstarter oder das Terminal (xdg-open \"…\").")
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    objectName: "examples"
                    model: tab.frame ? tab.frame.urlExamples : []
                    delegate: URLExampleRow {
                        required property var modelData
                        objectName: "example_" + modelData.url
                        url: modelData.url
                        description: modelData.description
                    }
                }
            }
        }
    }
}
