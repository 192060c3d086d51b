#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace morvane {

// One key combination for the whole desktop, whichever window has the focus.
// Key codes are the program's virtual key codes; modifiers the stored mask
// (command 0x100, shift 0x200, option 0x800, control 0x1000).
class HotKeyGrabber
{
public:
    virtual ~HotKeyGrabber() = default;

    // Takes the combination, giving up an earlier one first. False when the window system
    // refuses it (another program holds it) or this keyboard has no such key.
    virtual bool grab(quint32 keyCode, quint32 modifiers) = 0;
    // Gives the combination back; nothing when none is held.
    virtual void release() = 0;
    // The virtual key code of a key as the toolkit reports it (QKeyEvent::nativeScanCode).
    virtual std::optional<quint32> keyCodeForNativeScanCode(quint32 nativeScanCode) const = 0;

    // Run on the main thread once per press; holding the key down does not repeat it.
    std::function<void()> onPressed;
};

} // namespace morvane
