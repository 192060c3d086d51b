// The program's mark: a brand-coloured rounded square with a pointer gliding on it.
import QtQuick
import Morvane.UI

Item {
    id: icon

    property real size: 26

    width: size
    height: size

    ThemeShape {
        anchors.fill: parent
        radius: icon.size * 0.28
        fill: Theme.brand
    }

    SymbolImage {
        anchors.centerIn: parent
        name: "cursorarrow.motionlines"
        size: icon.size * 0.5
        color: Theme.onBrand
    }
}
