// The interface-language menu: the system's language, a divider, then each language by its own
// name. A pick is stored for the next launch.
import QtQuick
import QtQuick.Controls.Basic
import Morvane.UI

ComboBox {
    id: picker

    property SettingsFrame frame: null
    // The spoken name; a row names the menu beside it with its own title.
    property string label

    Accessible.name: label

    FocusRing {
        radius: 9
    }

    // The system's language, a divider, then the frame's languages in their order.
    readonly property var entries: {
        //: Sprachauswahl: Sprache des Systems verwenden
        const list = [{ code: "", name: qsTr("Systemsprache"), divider: false },
                      { code: "", name: "", divider: true }];
        const codes = frame ? frame.languages.values : [];
        const names = frame ? frame.languages.titles : [];
        for (let i = 0; i < codes.length; ++i)
            list.push({ code: codes[i], name: names[i], divider: false });
        return list;
    }
    // The entry of the picked language; the system's language for none or an unknown one.
    readonly property int pickedIndex: {
        const index = frame && frame.language !== "" ? frame.languages.indexOf(frame.language) : -1;
        return index < 0 ? 0 : index + 2;
    }

    model: entries
    textRole: "name"
    currentIndex: pickedIndex
    implicitWidth: 190
    implicitHeight: 26
    font.family: Theme.fontFamily
    font.pixelSize: 12

    onActivated: index => {
        if (!entries[index].divider)
            frame.setLanguage(entries[index].code);
        currentIndex = Qt.binding(() => pickedIndex);
    }

    background: Rectangle {
        radius: 6
        color: picker.hovered ? Theme.withAlpha(Theme.primary, 0.11) : Theme.trackFill
        border.color: Theme.cardStroke
        border.width: 1
    }

    contentItem: Text {
        leftPadding: 10
        rightPadding: 24
        text: picker.displayText
        font: picker.font
        color: Theme.primary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: SymbolImage {
        x: picker.width - width - 8
        anchors.verticalCenter: picker.verticalCenter
        name: "chevron.down"
        size: 9
        color: Theme.secondary
    }

    delegate: MenuEntry {
        required property var modelData
        combo: picker
        label: modelData.name
        divider: modelData.divider
    }

    popup: MenuPopup {
        combo: picker
    }
}
