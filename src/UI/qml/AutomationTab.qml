// The settings window's automation tab: where the program's actions are offered to other
// programs, and the URL commands with examples to copy.
import QtQuick
import Morvane.UI

Column {
    id: tab

    property SettingsFrame frame: null

    width: parent ? parent.width : implicitWidth
    spacing: 18

    // One example URL: selectable text, what it does, and a button that copies it.
    component URLExampleRow: Item {
        id: example

        property string url
        property string description
        property bool copied: false

        width: parent ? parent.width : implicitWidth
        implicitHeight: Math.max(urlText.implicitHeight, copyButton.height)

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
            text: example.url
            readOnly: true
            selectByMouse: true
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
            help: qsTr("URL in die Zwischenablage kopieren")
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

    // A pointer to a door of the program, described in a title and a subtitle.
    component PointerRow: FormRow {
        id: pointer
        property string heading
        property string subtitle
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
        }
    }

    FormSection {
        header: qsTr("Kurzbefehle & Automatisierung")

        PointerRow {
            heading: qsTr("Kurzbefehle & Siri")
            subtitle: qsTr("„Starte Morvane“, „Morvane ausschalten“ – oder eigene Abläufe in der Kurzbefehle-App.")
        }
        PointerRow {
            heading: qsTr("Fokus-Filter")
            subtitle: qsTr("In einem Fokus wie „Arbeiten“ unter „Fokusfilter“ Morvane hinzufügen.")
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
                    text: qsTr("Für Raycast, Alfred, Skripte oder das Terminal (open \"…\").")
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
