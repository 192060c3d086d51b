// A symbol of the program's symbol table, drawn in one colour. `size` is the font size the
// symbol stands beside; the image is a little larger, as symbols are beside text.
import QtQuick
import Morvane.UI

Image {
    id: symbol

    property string name
    property color color: Theme.primary
    property real size: 13

    readonly property real edge: Math.round(size * 1.15)

    width: edge
    height: edge
    sourceSize: Qt.size(edge * 2, edge * 2)
    smooth: true
    mipmap: true
    fillMode: Image.PreserveAspectFit
    source: name.length > 0 ? "image://symbol/" + name + "/" + color.toString().substring(1) : ""
}
