// An integer within [from, to], stepped by one; emits edited() with the new value.
import QtQuick
import Morvane.UI

StepperShell {
    id: stepper

    property int value
    property int from: 0
    property int to: 10

    signal edited(int value)

    text: String(value)
    minimumTextWidth: 14
    canDecrement: Components.countCanDecrement(value, from, to)
    canIncrement: Components.countCanIncrement(value, from, to)
    onDecrement: edited(value - 1)
    onIncrement: edited(value + 1)
}
