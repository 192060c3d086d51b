// The application's icon (the one the desktop shows for it), at `size` points.
import QtQuick
import Morvane.UI

Image {
    id: icon

    property real size: 26

    objectName: "appIcon"

    width: size
    height: size
    source: "qrc:/icons/app.morvane.Morvane.svg"
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    fillMode: Image.PreserveAspectFit
    smooth: true
}
