// A short single-line text that keeps its width as its digits change: it takes the room the
// text would need if every digit were as wide as the widest, and draws the glyphs at their own
// advances inside it, so "111" does not read "1 1 1" in faces with proportional digits.
import QtQuick
import Morvane.UI

Item {
    id: tabular

    property string text
    property font font
    property color color: Theme.primary
    property int horizontalAlignment: Text.AlignHCenter

    readonly property real digitWidth: {
        let widest = 0;
        for (let d = 0; d <= 9; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return widest;
    }
    readonly property real reservedWidth: {
        let width = metrics.advanceWidth(text);
        for (const character of text) {
            if (character >= "0" && character <= "9")
                width += digitWidth - metrics.advanceWidth(character);
        }
        return Math.ceil(width);
    }

    implicitWidth: reservedWidth
    implicitHeight: label.implicitHeight

    FontMetrics {
        id: metrics
        font: tabular.font
    }

    Text {
        id: label
        objectName: "label"
        width: parent.width
        horizontalAlignment: tabular.horizontalAlignment
        text: tabular.text
        font: tabular.font
        color: tabular.color
    }
}
