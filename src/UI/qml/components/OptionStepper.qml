// A value from an ascending list of options; emits edited() with the neighbouring option.
import QtQuick
import Morvane.UI

StepperShell {
    id: stepper

    property int value
    property list<int> options
    property var format: v => String(v)

    signal edited(int value)

    text: format(value)
    minimumTextWidth: 54
    canDecrement: Components.optionCanDecrement(value, options)
    canIncrement: Components.optionCanIncrement(value, options)
    onDecrement: edited(Components.optionDecremented(value, options))
    onIncrement: edited(Components.optionIncremented(value, options))
}
