// How each part of the status card follows a change of the engine's phase: all of them
// together, over the same 0.3 s on the same ease-in-out curve. Numbers and colours alike.
import QtQuick

PropertyAnimation {
    duration: 300
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
}
