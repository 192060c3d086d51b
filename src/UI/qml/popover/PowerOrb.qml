// The big on/off button of the status card. While the engine is on, a soft glow breathes
// behind it and a gradient ring turns around it; while it is off it rests with a dashed ring.
import QtQuick
import Morvane.UI

Item {
    id: orb

    property string phase: "off"
    property string help
    // Animates only while on screen.
    property bool live: visible
    property string accessibleName
    readonly property bool hovering: button.hovering
    readonly property bool animating: ticker.running
    readonly property bool isOff: phase === "off"
    readonly property var fill: phase === "waiting" ? Theme.night
                              : phase === "active" ? Theme.brand
                              : phase === "paused" ? Theme.warm
                              : Theme.withAlpha(Theme.primary, 0.07)

    // Seconds, for the breathing glow and the turning ring.
    property real t: 0

    signal activated()

    property var _lastFill: fill
    onFillChanged: {
        previousBody.fill = _lastFill;
        _lastFill = fill;
        fade.restart();
    }

    ParallelAnimation {
        id: fade
        PhaseChange { target: previousBody; property: "opacity"; from: 1; to: 0 }
        PhaseChange { target: body; property: "opacity"; from: 0; to: 1 }
    }

    // The face framed 72 and padded 8: the circle of this whole square is the orb, drawn ring
    // included, and the one place it reacts to the pointer.
    implicitWidth: 72 + 16
    implicitHeight: 72 + 16

    // Fifteen frames a second, moving the ring and the glow by transform only: a frame repaints
    // the orb's own pixels and paints no shape again. Each frame still walks the whole scene,
    // which on a GPU-less desktop costs as much as the painting did.
    Timer {
        id: ticker
        interval: 66
        repeat: true
        running: !orb.isOff && orb.live
        onTriggered: orb.t = Date.now() / 1000
    }

    Item {
        id: face
        objectName: "face"
        anchors.centerIn: parent
        width: 72
        height: 72
        scale: orb.hovering ? 1.04 : 1
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        // Glow and rings fade with the phase; a shape faded out is not painted.
        ThemeShape {
            objectName: "glow"
            visible: opacity > 0
            opacity: orb.isOff ? 0 : 0.55
            Behavior on opacity { PhaseChange {} }
            anchors.centerIn: parent
            width: 72 + 2 * 24
            height: 72 + 2 * 24
            radius: -1
            blur: 16
            fill: orb.fill
            scale: 1 + 0.08 * Math.sin(1.6 * orb.t)
        }

        ThemeShape {
            objectName: "ring"
            visible: opacity > 0
            opacity: orb.isOff ? 0 : 1
            Behavior on opacity { PhaseChange {} }
            anchors.centerIn: parent
            width: 72 + 14
            height: 72 + 14
            radius: -1
            stroke: [Theme.mint, Theme.cyan, Theme.violet, Theme.mint]
            strokeWidth: 2.5
            // Painted once and turned as a whole: a circle turns into itself.
            rotation: (50 * orb.t) % 360
            antialiasing: true
        }

        ThemeShape {
            objectName: "restingRing"
            visible: opacity > 0
            opacity: orb.isOff ? 1 : 0
            Behavior on opacity { PhaseChange {} }
            anchors.centerIn: parent
            width: 72 + 14
            height: 72 + 14
            radius: -1
            stroke: Theme.withAlpha(Theme.primary, 0.12)
            strokeWidth: 1.5
            dash: [3, 4]
        }

        // The body cross-fades when the phase changes its fill.
        ThemeShape {
            id: previousBody
            anchors.fill: parent
            radius: -1
            opacity: 0
        }
        ThemeShape {
            id: body
            objectName: "body"
            anchors.fill: parent
            radius: -1
            fill: orb.fill
        }

        SymbolImage {
            objectName: "symbol"
            anchors.centerIn: parent
            name: "power"
            size: 26
            color: orb.isOff ? Theme.secondary : Theme.onBrand
            Behavior on color { PhaseChange {} }
        }
    }

    Pressable {
        id: button
        objectName: "orbButton"
        anchors.fill: parent
        help: orb.help
        Accessible.name: orb.accessibleName
        onActivated: orb.activated()

        // Round, for the pointer's hover as for its clicks.
        function hits(x, y) {
            const dx = x - width / 2, dy = y - height / 2;
            return dx * dx + dy * dy <= (width / 2) * (width / 2);
        }
    }
}
