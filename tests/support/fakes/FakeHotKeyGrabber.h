#pragma once

#include "Platform/HotKeyGrabber.h"

#include <QList>
#include <QPair>

namespace morvane::test {

// Records grabs; a combination listed in `heldElsewhere` is refused as another program's.
class FakeHotKeyGrabber final : public HotKeyGrabber
{
public:
    using Combination = QPair<quint32, quint32>; // key code, modifiers

    bool grab(quint32 keyCode, quint32 modifiers) override
    {
        release();
        ++grabCalls;
        if (heldElsewhere.contains(Combination{keyCode, modifiers}))
            return false;
        grabbed = Combination{keyCode, modifiers};
        return true;
    }
    void release() override { grabbed.reset(); }
    std::optional<quint32> keyCodeForNativeScanCode(quint32 nativeScanCode) const override
    {
        return nativeScanCode >= 8 ? std::optional<quint32>(nativeScanCode - 8) : std::nullopt;
    }

    // A press of the grabbed combination; nothing while none is grabbed.
    void press()
    {
        if (grabbed && onPressed)
            onPressed();
    }

    std::optional<Combination> grabbed;
    QList<Combination> heldElsewhere;
    int grabCalls = 0;
};

} // namespace morvane::test
