import QtQuick
import QtTest
import Morvane.UI

Item {
    id: scene
    width: 420
    height: 400

    Component {
        id: switchInContainer
        Item {
            property alias control: control
            property bool value: false
            width: 100
            height: 40
            BrandSwitch {
                id: control
                isOn: parent.value
                onToggled: on => parent.value = on
            }
        }
    }

    // A row that dims itself when disabled, as the tabs' rows do, around a plain holder.
    Component {
        id: switchInDimmedRow
        Item {
            property alias control: control
            property bool value: false
            width: 100
            height: 40
            opacity: enabled ? 1 : 0.45
            Item {
                width: 100
                height: 40
                BrandSwitch {
                    id: control
                    isOn: parent.parent.value
                    onToggled: on => parent.parent.value = on
                }
            }
        }
    }

    Component {
        id: pickerComponent
        Item {
            property alias picker: picker
            property var value: "b"
            width: 300
            height: 40
            PillPicker {
                id: picker
                options: ["a", "b", "c"]
                selection: parent.value
                equalWidths: true
                onSelected: option => parent.value = option
            }
        }
    }

    Component {
        id: headerComponent
        SectionHeader {
            width: 300
            title: "Zeitplan"
            symbol: "calendar"
        }
    }

    Component {
        id: rowComponent
        SettingRow {
            width: 300
            title: "Intervall"
            symbol: "timer"
        }
    }

    Component {
        id: rowWithControl
        SettingRow {
            width: 220
            symbol: "timer"
            Rectangle {
                objectName: "control"
                width: 80
                height: 20
            }
        }
    }

    Component {
        id: tabularComponent
        TabularText {
            font.family: Theme.roundedFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }

    Component {
        id: dialogComponent
        ConfirmationDialog {
            title: "Gesamten Verlauf löschen?"
            message: "Wachzeiten, Bewegungen und Serie werden auf null gesetzt."
            actionText: "Löschen"
        }
    }

    FontMetrics {
        id: roundedMetrics
        font.family: Theme.roundedFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    TestCase {
        name: "Components"
        when: windowShown

        function test_switchWritesItsBinding() {
            const holder = createTemporaryObject(switchInContainer, scene);
            mouseClick(holder.control);
            compare(holder.value, true);
            compare(holder.control.isOn, true);
            mouseClick(holder.control);
            compare(holder.value, false);
            // The state is the switch's value to a screen reader, not a description beside it.
            compare(holder.control.Accessible.checked, false);
            compare(holder.control.Accessible.description, "");
        }

        function test_switchInDisabledContainerDoesNothing() {
            const holder = createTemporaryObject(switchInContainer, scene, { enabled: false });
            compare(holder.control.opacity, 0.5);
            mouseClick(holder.control);
            compare(holder.value, false);
        }

        function test_switchInDimmedRowIsDimmedOnce() {
            const holder = createTemporaryObject(switchInDimmedRow, scene, { enabled: false });
            compare(holder.opacity, 0.45);
            compare(holder.control.opacity, 1);
            mouseClick(holder.control);
            compare(holder.value, false);
            // Enabled again, nothing is dimmed; the switch disabled on its own dims itself.
            holder.enabled = true;
            compare(holder.control.opacity, 1);
            holder.control.enabled = false;
            compare(holder.control.opacity, 0.5);
        }

        function test_tabularTextKeepsItsWidthWithoutSpreading_data() {
            return [{ tag: "ones", text: "111" }, { tag: "mixed", text: "15 sec" },
                    { tag: "grouped", text: "1.111" }];
        }

        function test_tabularTextKeepsItsWidthWithoutSpreading(data) {
            const text = createTemporaryObject(tabularComponent, scene, { text: data.text });
            const eights = createTemporaryObject(tabularComponent, scene,
                                                 { text: data.text.replace(/[0-9]/g, "8") });
            // The face's "1" is narrower than its "8": the test means something only then.
            verify(roundedMetrics.advanceWidth("1") < roundedMetrics.advanceWidth("8"));
            // Same room whatever the digits...
            compare(text.implicitWidth, eights.implicitWidth);
            // ...and the glyphs at their own advances, not spread over cells.
            const label = findChild(text, "label");
            fuzzyCompare(label.contentWidth, roundedMetrics.advanceWidth(data.text), 1);
        }

        // WCAG contrast of a text colour on a fill, the fill laid over the window's background.
        function contrast(text, fill) {
            const over = (c, a, b) => c * a + b * (1 - a);
            const bg = Theme.background;
            const solid = [over(fill.r, fill.a, bg.r), over(fill.g, fill.a, bg.g), over(fill.b, fill.a, bg.b)];
            const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
            const luminance = rgb => 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
            const a = luminance([text.r, text.g, text.b]), b = luminance(solid);
            return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
        }

        function test_dialogButtonsAreReadable_data() {
            return [{ tag: "destructive", name: "confirm" }, { tag: "cancel", name: "cancel" }];
        }

        function test_dialogButtonsAreReadable(data) {
            const dialog = createTemporaryObject(dialogComponent, scene);
            dialog.open();
            tryVerify(() => dialog.opened);
            const button = findChild(dialog.contentItem, data.name);
            verify(button);
            const ratio = contrast(button.textColor, button.fill);
            verify(ratio >= 4.5, data.name + " contrast " + ratio.toFixed(2));
            dialog.close();
        }

        function test_pickerSelectsTheClickedPill() {
            const holder = createTemporaryObject(pickerComponent, scene);
            const third = findChild(holder.picker, "pill2");
            verify(third.x > holder.picker.width / 2);
            mouseClick(third);
            compare(holder.value, "c");
            compare(holder.picker.selectedIndex, 2);
        }

        function test_pickerDisabledDoesNothing() {
            const holder = createTemporaryObject(pickerComponent, scene, { enabled: false });
            mouseClick(holder.picker, holder.picker.width - 10, holder.picker.height / 2);
            compare(holder.value, "b");
        }

        function test_pickerWithoutTheSelectionShowsNoCapsule() {
            const holder = createTemporaryObject(pickerComponent, scene, { value: "z" });
            compare(holder.picker.selectedIndex, -1);
            verify(!findChild(holder.picker, "capsule").visible);
            mouseClick(holder.picker, 10, holder.picker.height / 2);
            compare(holder.value, "a");
        }

        function test_pickerEqualWidthsShareTheTrack() {
            const holder = createTemporaryObject(pickerComponent, scene);
            const pills = [0, 1, 2].map(i => findChild(holder.picker, "pill" + i));
            fuzzyCompare(pills[0].width, pills[2].width, 0.01);
            fuzzyCompare(pills[2].x + pills[2].width, holder.picker.width - 2.5, 0.01);
        }

        function test_pickerTitledPillsHugAndUntitledOnesStretch() {
            const holder = createTemporaryObject(pickerComponent, scene);
            holder.picker.equalWidths = false;
            holder.picker.showsTitle = option => option === "b";
            holder.picker.symbol = option => "wind";
            holder.picker.relayout();
            const pills = [0, 1, 2].map(i => findChild(holder.picker, "pill" + i));
            compare(pills[1].width, pills[1].idealWidth);
            fuzzyCompare(pills[0].width, pills[2].width, 0.01);
            verify(pills[0].width > pills[0].idealWidth);
        }

        function test_pickerTooltipFallsBackToTheTitle() {
            const holder = createTemporaryObject(pickerComponent, scene);
            holder.picker.title = option => option.toUpperCase();
            holder.picker.optionHelp = option => option === "a" ? "Erstes" : "";
            compare(findChild(holder.picker, "pill0").tip, "Erstes");
            compare(findChild(holder.picker, "pill1").tip, "B");
        }

        function test_rowCutsItsTitleAfterTwoLinesAndKeepsItsControl() {
            const row = createTemporaryObject(rowWithControl, scene, {
                title: "Ein sehr langer Titel, der weit mehr als zwei Zeilen braucht, bis er endlich, endlich zu Ende ist"
            });
            verify(row.titleTruncated);
            verify(row.height > 28);
            compare(findChild(row, "control").width, 80);
            const brief = createTemporaryObject(rowWithControl, scene, { title: "Kurz" });
            verify(!brief.titleTruncated);
            compare(brief.height, 28);
        }

        function test_headerWithoutSwitchIsActive() {
            const header = createTemporaryObject(headerComponent, scene);
            compare(findChild(header, "badge").active, true);
            compare(findChild(header, "switch").visible, false);
        }

        function test_headerSwitchDrivesTheBadge() {
            const header = createTemporaryObject(headerComponent, scene, { hasSwitch: true, isOn: false });
            compare(findChild(header, "badge").active, false);
            const spy = toggledSpy;
            spy.clear();
            spy.target = header;
            mouseClick(findChild(header, "switch"));
            compare(header.isOn, false);   // the owner of the value decides
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], true);
        }

        function test_noTooltipWithoutHelp_data() {
            return [
                { tag: "header without help", component: headerComponent, help: "", shown: false },
                { tag: "header with help", component: headerComponent, help: "Erklärung", shown: true },
                { tag: "row without help", component: rowComponent, help: "", shown: false },
                { tag: "row with help", component: rowComponent, help: "Erklärung", shown: true },
            ];
        }

        function test_noTooltipWithoutHelp(data) {
            const item = createTemporaryObject(data.component, scene, { help: data.help });
            const tip = findChild(item, "help");
            mouseMove(item, 150, item.height / 2);
            tryVerify(() => tip.hovered);
            if (data.shown) {
                tryCompare(tip, "shown", true, 3000);
            } else {
                wait(900);
                compare(tip.shown, false);
            }
            mouseMove(scene, scene.width - 1, scene.height - 1);
        }

        SignalSpy {
            id: toggledSpy
            signalName: "toggled"
        }
    }
}
