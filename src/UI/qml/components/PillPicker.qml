// A segmented selector: one pill per option on a capsule track; a brand capsule slides to the
// selected pill. `selection` is shown as it stands (a value outside `options` selects no pill);
// a click emits selected() with the pill's option. From the keyboard it is one stop whose
// Left and Right arrows select the neighbouring pill. The options, their titles, symbols and
// help come from `choices`; a picker may replace any of the functions.
import QtQuick
import Morvane.UI

Item {
    id: picker

    property var selection
    property ChoiceModel choices: null
    property list<string> options: choices ? choices.values : []
    property bool compact: false
    property bool equalWidths: false
    property var title: option => choices ? choices.titleOf(option) : String(option)
    property var symbol: option => choices ? choices.symbolOf(option) : ""
    property var showsTitle: option => choices ? choices.showsTitleOf(option) : true
    property var optionHelp: option => choices ? choices.helpOf(option) : ""
    // What the pills are to a screen reader: choices (radio buttons) or the tabs of a view.
    property int pillRole: Accessible.RadioButton
    // The spoken name of the whole picker; a row names the picker beside it with its own title.
    property string label

    signal selected(var option)

    function pillName(option) {
        return picker.title(option) || picker.optionHelp(option) || String(option);
    }
    function selectStep(delta) {
        const from = selectedIndex >= 0 ? selectedIndex : (delta > 0 ? -1 : options.length);
        const to = from + delta;
        if (to >= 0 && to < options.length)
            selected(options[to]);
    }

    activeFocusOnTab: enabled && visible && options.length > 0
    Accessible.role: pillRole === Accessible.PageTab ? Accessible.PageTabList : Accessible.Grouping
    Accessible.name: label.length > 0 ? label
                     : selectedIndex >= 0 ? pillName(options[selectedIndex]) : ""
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Keys.onLeftPressed: event => selectStep(-1)
    Keys.onRightPressed: event => selectStep(1)

    FocusRing {
        radius: height / 2
    }

    readonly property real pad: 2.5
    readonly property real gap: 2
    readonly property int selectedIndex: options.indexOf(selection)
    // Pills that stretch: all of them with equal widths, otherwise those without a title.
    readonly property bool hasFlexible: {
        if (equalWidths)
            return options.length > 0;
        for (let i = 0; i < options.length; ++i) {
            if (!showsTitle(options[i]))
                return true;
        }
        return false;
    }

    function isFlexible(option) {
        return equalWidths || !showsTitle(option);
    }

    // Widths of the pills for the picker's current width.
    function pillWidths() {
        const ideal = [];
        let fixed = 0, flexibleCount = 0;
        for (let i = 0; i < repeater.count; ++i) {
            const pill = repeater.itemAt(i);
            ideal.push(pill ? pill.idealWidth : 0);
            if (isFlexible(options[i]))
                ++flexibleCount;
            else
                fixed += ideal[i];
        }
        const inner = width - 2 * pad - gap * Math.max(0, options.length - 1);
        // Equal widths only while every title fits its share at full size: a long translation
        // gets its own width and the others share the rest, so no title has to shrink.
        if (equalWidths && ideal.length > 0) {
            const share = inner / ideal.length;
            if (ideal.every(w => w <= share))
                return ideal.map(() => share);
            const total = ideal.reduce((sum, w) => sum + w, 0);
            const extra = (inner - total) / ideal.length;
            return extra >= 0 ? ideal.map(w => w + extra) : ideal.map(w => w * inner / total);
        }
        const share = flexibleCount > 0 ? Math.max(0, (inner - fixed) / flexibleCount) : 0;
        return ideal.map((w, i) => isFlexible(options[i]) ? share : w);
    }

    property var widths: []
    function relayout() { widths = pillWidths(); }
    onWidthChanged: relayout()
    onOptionsChanged: Qt.callLater(relayout)
    onSelectionChanged: Qt.callLater(relayout)
    Component.onCompleted: relayout()

    implicitHeight: (compact ? 11 : 11.5) * 1.25 + (compact ? 8 : 11) + 2 * pad
    implicitWidth: {
        let sum = 0;
        for (let i = 0; i < repeater.count; ++i) {
            const pill = repeater.itemAt(i);
            sum += pill ? pill.idealWidth : 0;
        }
        return sum + 2 * pad + gap * Math.max(0, options.length - 1);
    }
    width: hasFlexible && parent ? parent.width : implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.trackFill
    }

    ThemeShape {
        id: capsule
        objectName: "capsule"
        // Read again once the pills exist: a selection set at creation precedes them.
        readonly property Item target: picker.selectedIndex >= 0 && picker.selectedIndex < repeater.count
                                       ? repeater.itemAt(picker.selectedIndex) : null
        visible: target !== null
        x: target ? target.x : 0
        y: picker.pad
        width: target ? target.width : 0
        height: picker.height - 2 * picker.pad
        radius: -1
        fill: Theme.brand
        Behavior on x { enabled: capsule.visible; NumberAnimation { duration: 240; easing.type: Easing.OutBack; easing.overshoot: 0.6 } }
        Behavior on width { enabled: capsule.visible; NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
    }

    Repeater {
        id: repeater
        model: picker.options

        delegate: Pressable {
            id: pill
            objectName: "pill" + index
            activeFocusOnTab: false
            help: tip
            Accessible.role: picker.pillRole
            Accessible.name: picker.pillName(modelData)
            Accessible.checkable: true
            Accessible.checked: isSelected
            onActivated: picker.selected(pill.modelData)

            required property var modelData
            required property int index
            readonly property bool isSelected: index === picker.selectedIndex
            readonly property bool titled: picker.showsTitle(modelData)
            readonly property string symbolName: picker.symbol(modelData) || ""
            readonly property real inset: picker.compact ? 5 : 9
            // From the title's natural width: the shown one may be fitted down, and a width
            // taken from it would keep the pill as narrow as the shrunk title.
            readonly property real idealWidth: (symbolName.length > 0 ? pillSymbol.width + (titled ? content.spacing : 0) : 0)
                                               + (titled ? titleWidth : 0) + 2 * inset
            // The fitting below lays the title out in whole pixels: a width cut to the exact
            // advance can make it step down a size.
            readonly property real titleWidth: Math.ceil(naturalTitle.advanceWidth) + 1
            readonly property string tip: picker.optionHelp(modelData) || picker.title(modelData)

            x: {
                let at = picker.pad;
                for (let i = 0; i < index && i < picker.widths.length; ++i)
                    at += picker.widths[i] + picker.gap;
                return at;
            }
            y: picker.pad
            width: index < picker.widths.length ? picker.widths[index] : idealWidth
            height: picker.height - 2 * picker.pad
            clip: true
            onIdealWidthChanged: Qt.callLater(picker.relayout)

            TextMetrics {
                id: naturalTitle
                font: titleText.font
                text: titleText.text
            }

            Row {
                id: content
                anchors.centerIn: parent
                spacing: 4
                readonly property color tint: pill.isSelected ? Theme.onBrand : Theme.secondary

                SymbolImage {
                    id: pillSymbol
                    visible: pill.symbolName.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    name: pill.symbolName
                    size: picker.compact ? 11 : 11.5
                    color: content.tint
                }
                Text {
                    id: titleText
                    visible: pill.titled
                    anchors.verticalCenter: parent.verticalCenter
                    text: picker.title(pill.modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: picker.compact ? 11 : 12
                    font.weight: Font.DemiBold
                    color: content.tint
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: (picker.compact ? 11 : 11.5) * 0.75
                    width: Math.min(pill.titleWidth, pill.width - 2 * pill.inset)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
