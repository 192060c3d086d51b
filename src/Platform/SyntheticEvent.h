#pragma once

#include <QPointF>
#include <QtGlobal>

namespace morvane {

// Modifier flags carried by a flags-changed event (same bit values as the program's key codes use).
namespace EventFlag {
constexpr quint64 shift = 0x20000;
constexpr quint64 control = 0x40000;
constexpr quint64 alternate = 0x80000;
} // namespace EventFlag

// One synthetic input event, independent of the window system that finally posts it.
// Positions are device-independent pixels of the global desktop (top-left origin, y down).
struct SyntheticEvent
{
    enum class Kind {
        MouseMoved,
        MouseDown,
        MouseUp,
        ScrollWheel,    // `scrollLines` lines; positive scrolls up
        KeyDown,
        KeyUp,
        FlagsChanged,   // a modifier key: `flags` set means pressed, no flags means released
    };
    enum class Button { Left = 0, Right = 1, Center = 2 };

    Kind kind = Kind::MouseMoved;
    QPointF point;
    Button button = Button::Left;
    int clickState = 0;
    int keyCode = 0;        // virtual key code of the program (for example 56 = left shift)
    quint64 flags = 0;
    int scrollLines = 0;

    bool operator==(const SyntheticEvent &) const = default;
};

} // namespace morvane
