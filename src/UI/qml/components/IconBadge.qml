// A rounded square with a symbol: brand-filled while active, a quiet plate otherwise.
import QtQuick
import Morvane.UI

Item {
    id: badge

    property string symbol
    property bool active: true
    property real size: 28

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: badge.size * 0.32
        color: Theme.trackFill
    }

    ThemeShape {
        anchors.fill: parent
        radius: badge.size * 0.32
        fill: Theme.brand
        opacity: badge.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    SymbolImage {
        anchors.centerIn: parent
        name: badge.symbol
        size: badge.size * 0.46
        color: Theme.onBrand
        opacity: badge.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }

    SymbolImage {
        anchors.centerIn: parent
        name: badge.symbol
        size: badge.size * 0.46
        color: Theme.secondary
        opacity: badge.active ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
}
