// A short single-line text whose digits sit in cells of equal width, so numbers do not jiggle
// as they change, whatever the face's own digits do.
import QtQuick
import Morvane.UI

Row {
    id: tabular

    property string text
    property font font
    property color color: Theme.primary

    readonly property real digitWidth: {
        let widest = 0;
        for (let d = 0; d <= 9; ++d)
            widest = Math.max(widest, metrics.advanceWidth(String(d)));
        return Math.ceil(widest);
    }

    FontMetrics {
        id: metrics
        font: tabular.font
    }

    Repeater {
        model: tabular.text.split("")
        delegate: Text {
            required property string modelData
            width: /[0-9]/.test(modelData) ? tabular.digitWidth : implicitWidth
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            font: tabular.font
            color: tabular.color
        }
    }
}
